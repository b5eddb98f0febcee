#include "IdleSocketFlood.h"
#include "mainwindow/HandOverClient.h"
#include "mainwindow/HandOverJournal.h"
#include "mainwindow/HandOverListener.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
// Shortened from 5 s for the test that waits for the deadline; the others
// keep the program's, which a loaded machine does not run into.
const int confirmationDeadlineMs = 300;
// What a later start of the program gives the instance to answer.
const int handOffTimeoutMs = 5000;
// Through the flood, where the instance's turns are what a loaded machine
// slows down: still far below the 45 s it took while idle clients were
// held to the deadline of their frame.
const int handOffThroughFloodMs = 30000;

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// A later start driven by hand, one step at a time.
class HandOverByHand
{
public:
    ~HandOverByHand()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    bool connectTo(const QString &path)
    {
        const sockaddr_un address = addressOf(path);
        descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return descriptor >= 0
            && ::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }

    bool write(const QByteArray &bytes)
    {
        return ::send(descriptor, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }

    // The next byte the instance sends, or -1 at the end or after timeoutMs.
    int readByte(int timeoutMs)
    {
        pollfd watched = {descriptor, POLLIN, 0};
        char byte = 0;
        if (::poll(&watched, 1, timeoutMs) <= 0 || ::recv(descriptor, &byte, 1, MSG_DONTWAIT) != 1)
            return -1;
        return byte;
    }

private:
    int descriptor = -1;
};
}

// The instance's listener for later starts, on a thread of its own as in the program.
class TestHandOverListener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startConfirmingAtTheDeadlineIsToldTakenOnlyIfItIsKept();
    void reconnectingIdleClientsLeaveLaterStartsTheirTurn_data();
    void reconnectingIdleClientsLeaveLaterStartsTheirTurn();
    void startTurnedAwayConnectsAgain();

private:
    // What the journal on disk still holds for the next start.
    QStringList journaledForReplay() const;

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<HandOverJournal> journal;
    std::unique_ptr<QThread> thread;
    HandOverListener *listener = nullptr;
    QString socketPath;
    QStringList taken;
};

void TestHandOverListener::init()
{
    folder.reset(new QTemporaryDir);
    journal.reset(new HandOverJournal(folder->path()));
    QVERIFY(journal->open());
    socketPath = folder->filePath(QStringLiteral("socket"));
    taken.clear();
    thread.reset(new QThread);
    listener = new HandOverListener(journal.get());
    listener->moveToThread(thread.get());
    connect(thread.get(), &QThread::finished, listener, &QObject::deleteLater);
    connect(listener, &HandOverListener::messageTaken, this,
            [this](const QString &, const QString &message) { taken << message; });
    thread->start();
    QString failure;
    QVERIFY(QMetaObject::invokeMethod(listener, "listen", Qt::BlockingQueuedConnection,
                                      Q_RETURN_ARG(QString, failure), Q_ARG(QString, socketPath),
                                      Q_ARG(QString, QString())));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestHandOverListener::cleanup()
{
    QMetaObject::invokeMethod(listener, "stop", Qt::BlockingQueuedConnection);
    thread->quit();
    QVERIFY(thread->wait(10000));
    thread.reset();
    journal.reset();
    folder.reset();
}

QStringList TestHandOverListener::journaledForReplay() const
{
    HandOverJournal reread(folder->path());
    if (!reread.open())
        return {QStringLiteral("unreadable journal")};
    QStringList messages;
    for (const HandOverJournal::Entry &entry : reread.leftOver())
        messages << entry.message;
    return messages;
}

void TestHandOverListener::startConfirmingAtTheDeadlineIsToldTakenOnlyIfItIsKept()
{
    HandOverListener *shortened = listener;
    QMetaObject::invokeMethod(listener, [shortened] { shortened->setConfirmationDeadline(confirmationDeadlineMs); },
                              Qt::BlockingQueuedConnection);
    const QString url = QStringLiteral("http://127.0.0.1:1/at-the-deadline.bin");
    HandOverByHand start;
    QVERIFY(start.connectTo(socketPath));
    QVERIFY(start.write(HandOverClient::frame(url)));
    QCOMPARE(start.readByte(handOffTimeoutMs), int(HandOverClient::acknowledgement));

    // The start confirms only while the instance, past its deadline, writes
    // the hand-over off as abandoned and syncs the journal: a slow disk.
    QSemaphore instanceSyncs;
    QSemaphore instanceGoesOn;
    HandOverJournal::setBeforeSync([&] {
        instanceSyncs.release();
        instanceGoesOn.tryAcquire(1, 5000);
    });
    // Once stopped, the instance has done all it decided on.
    const auto stopInstance = [&] {
        instanceGoesOn.release();
        QMetaObject::invokeMethod(listener, "stop", Qt::BlockingQueuedConnection);
        HandOverJournal::setBeforeSync(nullptr);
    };
    const auto stopEvenOnFailure = qScopeGuard(stopInstance);
    QVERIFY(instanceSyncs.tryAcquire(1, 5000));
    // The program's later start exits 0 once this write went through.
    const bool exitsZero = start.write(QByteArray(1, HandOverClient::confirmation));
    stopInstance();
    QCoreApplication::processEvents();
    QCOMPARE(taken.contains(url), exitsZero);
    // Taken, it would wait in the journal until the window acts on it.
    QCOMPARE(journaledForReplay().contains(url), exitsZero);
}

void TestHandOverListener::reconnectingIdleClientsLeaveLaterStartsTheirTurn_data()
{
    QTest::addColumn<bool>("roundsOutlastTheDeadline");
    QTest::newRow("the program's deadline") << false;
    // A silent connection is turned away as soon as it is the oldest, as on
    // a machine so loaded that a round of connections takes longer than the
    // deadline: the queue refills without end.
    QTest::newRow("a round outlasts the deadline") << true;
}

void TestHandOverListener::reconnectingIdleClientsLeaveLaterStartsTheirTurn()
{
    QFETCH(bool, roundsOutlastTheDeadline);
    if (roundsOutlastTheDeadline) {
        HandOverListener *crowded = listener;
        QMetaObject::invokeMethod(listener, [crowded] { crowded->setCrowdedFrameDeadline(0); },
                                  Qt::BlockingQueuedConnection);
    }
    // Each connects, sends nothing, and connects again as soon as it is dropped.
    const int clients = 2000;
    QFile backlog(QStringLiteral("/proc/sys/net/core/somaxconn"));
    if (backlog.open(QIODevice::ReadOnly) && backlog.readAll().trimmed().toInt() < clients)
        QSKIP("the kernel's queue of waiting connections is shorter than the flood");
    IdleSocketFlood flood(socketPath, clients);
    if (!flood.start())
        QSKIP("this process may not hold a descriptor for every client of the flood");
    QTRY_VERIFY_WITH_TIMEOUT(flood.connections() >= clients, 10000);

    QStringList handedOver;
    for (int i = 0; i < 3; ++i) {
        handedOver << QStringLiteral("http://127.0.0.1:1/through-the-flood-%1.bin").arg(i);
        QCOMPARE(HandOverClient::send([&] { return QStringList{socketPath}; }, handedOver.last(), handOffThroughFloodMs,
                                      false),
                 HandOverClient::Delivered);
    }
    flood.stop();
    QTRY_COMPARE_WITH_TIMEOUT(taken, handedOver, 10000);
}

void TestHandOverListener::startTurnedAwayConnectsAgain()
{
    // An instance that turns the first connection away, as it does one that
    // sent nothing yet while others wait, and takes the next.
    const QString crowdedPath = folder->filePath(QStringLiteral("crowded"));
    const sockaddr_un address = addressOf(crowdedPath);
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(server >= 0);
    const auto closeServer = qScopeGuard([server] { ::close(server); });
    QVERIFY(::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    QVERIFY(::listen(server, 4) == 0);
    const auto acceptWithin = [server](int timeoutMs) {
        pollfd queue = {server, POLLIN, 0};
        return ::poll(&queue, 1, timeoutMs) > 0 ? ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    };
    QByteArray received;
    std::thread instance([&] {
        const int first = acceptWithin(handOffTimeoutMs);
        if (first < 0)
            return;
        const char tryAgain = HandOverClient::tryAgain;
        ::send(first, &tryAgain, 1, MSG_NOSIGNAL);
        ::close(first);
        const int second = acceptWithin(handOffTimeoutMs);
        if (second < 0)
            return;
        const timeval limit = {5, 0};
        ::setsockopt(second, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char buffer[256];
        for (ssize_t got; (got = ::recv(second, buffer, sizeof buffer, 0)) > 0;) {
            received.append(buffer, int(got));
            if (received.size() >= 4 && received.size() == 4 + int(qFromBigEndian<quint32>(received.constData()))) {
                const char acknowledgement = HandOverClient::acknowledgement;
                ::send(second, &acknowledgement, 1, MSG_NOSIGNAL);
            }
        }
        ::close(second);
    });
    const QString url = QStringLiteral("http://127.0.0.1:1/turned-away.bin");
    const HandOverClient::Result result = HandOverClient::send([&] { return QStringList{crowdedPath}; }, url, handOffTimeoutMs, false);
    instance.join();
    QCOMPARE(result, HandOverClient::Delivered);
    QCOMPARE(received, HandOverClient::frame(url) + HandOverClient::confirmation);
}

QTEST_GUILESS_MAIN(TestHandOverListener)
#include "TestHandOverListener.moc"
