#include "EngineTestEnvironment.h"
#include "HostileFtpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include "engine/DownloadNetworkManager.h"
#include "engine/FtpAddressCheck.h"

#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

// Our FTP client as the download worker uses it, against a server that lies.
class TestFtpReply : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void addressCheck_data();
    void addressCheck();
    void refusedAddressesReachNoServer_data();
    void refusedAddressesReachNoServer();
    void passiveAnswerCannotPointElsewhere();
    void completeOnlyWithTheAnnouncedSize_data();
    void completeOnlyWithTheAnnouncedSize();
    void speedLimitHolds();
    void silentServerTimesOut_data();
    void silentServerTimesOut();
    void confirmedTransferOnOpenDataConnection_data();
    void confirmedTransferOnOpenDataConnection();
    void confirmationBeforeTheLastBytesWaitsForThem_data();
    void confirmationBeforeTheLastBytesWaitsForThem();
    void overlongAnswerLineFails_data();
    void overlongAnswerLineFails();
    void multiLineAnswersAreReadByTheirLastLine();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("file.bin")); }
    void configure(WorkerHarness &harness, const QUrl &url);

    EngineTestEnvironment m_environment;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFtpReply::init()
{
    m_dir.reset(new QTemporaryDir);
}

void TestFtpReply::configure(WorkerHarness &harness, const QUrl &url)
{
    harness.configure(url, m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.worker->maxRetries = 2;
}

void TestFtpReply::addressCheck_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain") << "ftp://h/pub/report.pdf" << false;
    QTest::newRow("encoded CR LF and a command")
        << "ftp://h/pub/report.pdf%0D%0ADELE%20/home/bob/important.txt%0D%0A" << true;
    QTest::newRow("raw CR LF") << "ftp://h/a\r\nDELE x" << true;
    QTest::newRow("NUL") << "ftp://h/a%00b" << true;
    QTest::newRow("DEL") << "ftp://h/a%7Fb" << true;
    QTest::newRow("C1 next line") << "ftp://h/a%C2%85b" << true;
    QTest::newRow("upper-case scheme") << "FTP://h/a%0Ab" << true;
    QTest::newRow("line break in the user name") << "ftp://bo%0Db:pw@h/f" << true;
    QTest::newRow("line break in the password") << "ftp://bob:p%0Aw@h/f" << true;
    QTest::newRow("encoded percent stays text") << "ftp://h/%250D%250A" << false;
    QTest::newRow("non-ASCII name") << "ftp://h/caf%C3%A9.txt" << false;
    // Sent whole, the slash would become a real one and name another file.
    QTest::newRow("encoded slash") << "ftp://h/d/a%20b%2Fc.bin" << true;
    QTest::newRow("encoded slash, lower case") << "ftp://h/d/a%2fc.bin" << true;
    QTest::newRow("encoded percent before 2F") << "ftp://h/a%252Fb" << false;
    QTest::newRow("not FTP") << "http://h/a%0D%0Ab" << false;
}

void TestFtpReply::addressCheck()
{
    QFETCH(QString, url);
    QFETCH(bool, refused);
    QCOMPARE(!FtpAddressCheck::problem(url).isEmpty(), refused);
}

void TestFtpReply::refusedAddressesReachNoServer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("storedUser");
    QTest::addColumn<bool>("throughWorker");
    const QString injected = QStringLiteral("/pub/report.pdf%0D%0ADELE%20/home/bob/important.txt%0D%0A");
    // The login the user keeps for the host must not run the command.
    QTest::newRow("worker, command in the path") << injected << "bob" << true;
    QTest::newRow("worker, NUL in the path") << "/a%00b.bin" << "bob" << true;
    QTest::newRow("worker, line break in the stored login") << "/file.bin" << "bob\r\nDELE /x" << true;
    QTest::newRow("worker, encoded slash in the path") << "/d/a%20b%2Fc.bin" << "" << true;
    // A request made past the worker's start (a resume after a redirect).
    QTest::newRow("segment request, command in the path") << injected << "" << false;
}

void TestFtpReply::refusedAddressesReachNoServer()
{
    QFETCH(QString, path);
    QFETCH(QString, storedUser);
    QFETCH(bool, throughWorker);
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    const QUrl url = QUrl::fromEncoded("ftp://127.0.0.1:" + QByteArray::number(ftp.port()) + path.toLatin1());
    QUrl withLogin = url;
    withLogin.setUserName(storedUser);
    const QString expected = FtpAddressCheck::problem(withLogin);
    QVERIFY(!expected.isEmpty());

    if (throughWorker) {
        WorkerHarness harness;
        configure(harness, url);
        harness.worker->user = storedUser;
        harness.worker->password = QStringLiteral("secret");
        harness.start();
        QVERIFY(harness.waitFinished());
        QCOMPARE(harness.failures, QStringList{expected});
        QVERIFY(!QFile::exists(filePath()));
    } else {
        DownloadNetworkManager manager;
        QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->errorString(), expected);
    }
    // Refused before a connection was even opened.
    QCOMPARE(ftp.controlConnections(), 0);
    QVERIFY(!ftp.received("DELE"));
}

void TestFtpReply::passiveAnswerCannotPointElsewhere()
{
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    const QByteArray payload = TestPayload::bytes(700000, 41);
    ftp.setContent(payload);
    // Another address of this machine, with a listener that would answer.
    ftp.namePassiveAddress(QHostAddress(QStringLiteral("127.0.0.2")));
    ftp.answerHelp();

    WorkerHarness harness;
    configure(harness, ftp.url(QStringLiteral("/file.bin")));
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.finished() || ftp.decoyConnections() > 0, 20000);
    QCOMPARE(ftp.decoyConnections(), 0);
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(ftp.received("PASV"));
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
}

void TestFtpReply::completeOnlyWithTheAnnouncedSize_data()
{
    QTest::addColumn<int>("contentSize");
    QTest::addColumn<int>("announcedSize"); // -1: SIZE is refused
    QTest::addColumn<int>("cutOnceAt");     // -1: no transfer is cut
    QTest::addColumn<QString>("failure");   // empty: the download completes
    QTest::addColumn<bool>("dataLeftOpen"); // 226 sent, the data connection not closed
    QTest::newRow("no HELP, whole file") << 300000 << 300000 << -1 << "" << false;
    QTest::newRow("SIZE refused: one part of unknown size") << 300000 << -1 << -1 << "" << false;
    QTest::newRow("cut once: continued from where it stopped") << 300000 << 300000 << 100000 << "" << false;
    QTest::newRow("more data than SIZE") << 4000 << 1000 << -1
                                         << "The FTP server sent more data than the 1000 bytes it announced" << false;
    QTest::newRow("less data than SIZE") << 1000 << 4000 << -1
                                         << "The FTP server ended the transfer after 1000 of 4000 bytes" << false;
    QTest::newRow("226 with the data connection left open") << 300000 << 300000 << -1 << "" << true;
}

void TestFtpReply::completeOnlyWithTheAnnouncedSize()
{
    QFETCH(int, contentSize);
    QFETCH(int, announcedSize);
    QFETCH(int, cutOnceAt);
    QFETCH(QString, failure);
    QFETCH(bool, dataLeftOpen);
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    if (dataLeftOpen)
        ftp.keepDataConnectionsOpen();
    const QByteArray payload = TestPayload::bytes(contentSize, 43);
    ftp.setContent(payload);
    if (announcedSize < 0)
        ftp.refuseSize();
    else
        ftp.announceSize(announcedSize);
    if (cutOnceAt >= 0)
        ftp.cutTransfers(1, cutOnceAt);

    WorkerHarness harness;
    configure(harness, ftp.url(QStringLiteral("/file.bin")));
    harness.start();
    QVERIFY(harness.waitFinished());
    if (failure.isEmpty()) {
        QCOMPARE(harness.failures, QStringList());
        QCOMPARE(harness.doneCount, 1);
        QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
        if (cutOnceAt >= 0)
            QVERIFY(ftp.commands().contains("REST " + QByteArray::number(cutOnceAt)));
        return;
    }
    // The retries were spent on the same fault; nothing was reported complete.
    QCOMPARE(harness.doneCount, 0);
    QCOMPARE(harness.failures.size(), 1);
    QVERIFY2(harness.failures.first().startsWith(failure), qPrintable(harness.failures.first()));
}

void TestFtpReply::speedLimitHolds()
{
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    const QByteArray payload = TestPayload::bytes(2000000, 47);
    ftp.setContent(payload);

    WorkerHarness harness;
    configure(harness, ftp.url(QStringLiteral("/file.bin")));
    harness.worker->speedLimit = 100;
    harness.worker->setIdleRestartTicks(100000);
    harness.start();
    QTRY_VERIFY(harness.written() > 0);
    QTest::qWait(300);

    const qint64 before = harness.written();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1500);
    const double rate = double(harness.written() - before) * 1000.0 / double(clock.elapsed());
    // A share is written per display tick, and a loaded machine delays ticks:
    // the rate may fall short of the limit, but not to half of it.
    QVERIFY2(rate > 0.65 * 102400 && rate < 1.2 * 102400, qPrintable(QString::number(rate)));

    harness.invoke("setDownloadRate", 0);
    QVERIFY(harness.waitFinished(10000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
}

void TestFtpReply::silentServerTimesOut_data()
{
    QTest::addColumn<QByteArray>("quietAt");
    QTest::newRow("no greeting") << QByteArray();
    QTest::newRow("login") << QByteArray("USER");
    QTest::newRow("transfer") << QByteArray("RETR");
}

void TestFtpReply::silentServerTimesOut()
{
    QFETCH(QByteArray, quietAt);
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    ftp.setContent(TestPayload::bytes(1000, 53));
    ftp.stayQuietAt(quietAt);
    DownloadNetworkManager manager;
    manager.setFtpAnswerTimeout(300);
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(ftp.url(QStringLiteral("/file.bin")))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
    QCOMPARE(reply->error(), QNetworkReply::TimeoutError);
    QCOMPARE(reply->bytesAvailable(), 0);
}

void TestFtpReply::confirmedTransferOnOpenDataConnection_data()
{
    QTest::addColumn<int>("contentSize");
    QTest::addColumn<int>("announcedSize");
    QTest::addColumn<int>("error");
    QTest::newRow("all announced bytes and 226") << 300000 << 300000 << int(QNetworkReply::NoError);
    // Without the end of the data connection, short is only ever short.
    QTest::newRow("fewer bytes and 226") << 1000 << 4000 << int(QNetworkReply::TimeoutError);
}

void TestFtpReply::confirmedTransferOnOpenDataConnection()
{
    QFETCH(int, contentSize);
    QFETCH(int, announcedSize);
    QFETCH(int, error);
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    const QByteArray payload = TestPayload::bytes(contentSize, 59);
    ftp.setContent(payload);
    ftp.announceSize(announcedSize);
    ftp.keepDataConnectionsOpen();

    DownloadNetworkManager manager;
    manager.setFtpAnswerTimeout(3000);
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(ftp.url(QStringLiteral("/file.bin")))));
    QByteArray body;
    connect(reply.data(), &QIODevice::readyRead, this, [&] { body += reply->readAll(); });
    // Waiting for the end of the data connection would end in the answer's time-out.
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
    body += reply->readAll();
    QCOMPARE(int(reply->error()), error);
    if (error == QNetworkReply::NoError)
        QVERIFY(body == payload);
    else
        QCOMPARE(body.size(), contentSize);
}

void TestFtpReply::confirmationBeforeTheLastBytesWaitsForThem_data()
{
    QTest::addColumn<bool>("dataLeftOpen");
    QTest::newRow("data connection closed") << false;
    QTest::newRow("data connection left open") << true;
}

// A server confirms once the kernel took its last bytes; a reader that takes
// them slowly (a speed limit) may need far longer than an answer's time-out.
void TestFtpReply::confirmationBeforeTheLastBytesWaitsForThem()
{
    QFETCH(bool, dataLeftOpen);
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    const QByteArray payload = TestPayload::bytes(200000, 71);
    ftp.setContent(payload);
    if (dataLeftOpen)
        ftp.keepDataConnectionsOpen();

    DownloadNetworkManager manager;
    manager.setFtpAnswerTimeout(300);
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(ftp.url(QStringLiteral("/file.bin")))));
    reply->setReadBufferSize(4096);
    QByteArray body;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&] { body += reply->read(4096); });
    reader.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    reader.stop();
    body += reply->readAll();
    QVERIFY2(reply->error() == QNetworkReply::NoError, qPrintable(reply->errorString()));
    QVERIFY(body == payload);
}

void TestFtpReply::overlongAnswerLineFails_data()
{
    QTest::addColumn<QByteArray>("sizeAnswer");
    QTest::newRow("20,000-digit size") << "213 " + QByteArray(20000, '7') + "\r\n";
    QTest::newRow("long line inside a multi-line answer") << "213-" + QByteArray(9000, 'x') + "\r\n213 1000\r\n";
    QTest::newRow("long line without its end") << "213 " + QByteArray(20000, '7');
}

void TestFtpReply::overlongAnswerLineFails()
{
    QFETCH(QByteArray, sizeAnswer);
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    ftp.setContent(TestPayload::bytes(1000, 61));
    ftp.answerWith("SIZE", sizeAnswer);

    DownloadNetworkManager manager;
    manager.setFtpAnswerTimeout(3000);
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(ftp.url(QStringLiteral("/file.bin")))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
    QCOMPARE(reply->error(), QNetworkReply::ProtocolFailure);
    QCOMPARE(reply->errorString(), QStringLiteral("The FTP server sent an answer line longer than 8192 bytes"));
    // No piece of the line was taken as the answer to a later command.
    QVERIFY(!ftp.received("EPSV"));
    QVERIFY(!ftp.received("PASV"));
}

void TestFtpReply::multiLineAnswersAreReadByTheirLastLine()
{
    HostileFtpServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    const QByteArray payload = TestPayload::bytes(5000, 67);
    ftp.setContent(payload);
    ftp.answerWith("SIZE", "213-The size follows\r\n 213 is the code\r\n213 5000\r\n");
    ftp.answerWith("EPSV", "229-Passive mode\r\n229 Entering Extended Passive Mode (|||{port}|)\r\n");

    DownloadNetworkManager manager;
    manager.setFtpAnswerTimeout(3000);
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(ftp.url(QStringLiteral("/file.bin")))));
    QByteArray body;
    connect(reply.data(), &QIODevice::readyRead, this, [&] { body += reply->readAll(); });
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
    body += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(5000));
    QVERIFY(body == payload);
    // The port came from the last line of the EPSV answer.
    QVERIFY(!ftp.received("PASV"));
}

QTEST_GUILESS_MAIN(TestFtpReply)
#include "TestFtpReply.moc"
