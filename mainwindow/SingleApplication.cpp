#include "SingleApplication.h"

#include "HandOverListener.h"
#include "PrivateFolder.h"
#include "SocketRecord.h"
#include "Translations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaMethod>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Messages are handed on for about this long per event-loop turn, so that a
// burst of starts never holds up the window.
const int deliverySliceMs = 20;

const char channelFolderName[] = "kestrune";
const char lockName[] = "instance.lock";
}

SingleApplication::SingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , channel(channelName())
    , lock(lockFilePath())
{
}

SingleApplication::~SingleApplication()
{
    if (role != FirstInstance)
        return;
    stopTakingHandOvers();
    listenerThread.quit();
    listenerThread.wait();
    QFile::remove(socketRecordPath());
}

namespace {
QStringList fallbackChannelParents()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

// The socket's name for this user and the configuration folder at that path.
QString channelFileName(const QString &configurationPath)
{
    const QByteArray digest =
        QCryptographicHash::hash(configurationPath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("kestrune-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
}

// What versions before the lock moved into the configuration folder named
// their socket and lock after: that folder's path as given, not resolved.
QString olderChannelFileName()
{
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return channelFileName(QDir(configDir).absolutePath());
}

QString withoutLockSuffix(const QString &lockPath)
{
    return lockPath.left(lockPath.size() - int(qstrlen(".lock")));
}
}

QString SingleApplication::channelDirectory()
{
    return channelDirectory(qEnvironmentVariable("XDG_RUNTIME_DIR"), fallbackChannelParents());
}

QString SingleApplication::configurationFolder()
{
    const QFileInfo folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // One folder reached by two paths (a link, a relative $XDG_CONFIG_HOME) is still one.
    const QString canonical = folder.canonicalFilePath();
    return canonical.isEmpty() ? folder.absoluteFilePath() : canonical;
}

QString SingleApplication::lockFolder()
{
    return QDir(configurationFolder()).absoluteFilePath(QLatin1String(channelFolderName));
}

QString SingleApplication::lockFilePath()
{
    return QDir(lockFolder()).absoluteFilePath(QLatin1String(lockName));
}

QString SingleApplication::lockFolderProblem()
{
    const QString folder = lockFolder();
    if (PrivateFolder::make(folder))
        return QString();
    const QByteArray name = QFile::encodeName(folder);
    struct stat info = {};
    if (lstat(name.constData(), &info) != 0) {
        int error = errno;
        // Not there: what keeps it from being made says more.
        if (error == ENOENT && mkdir(name.constData(), S_IRWXU) != 0)
            error = errno;
        return QString::fromLocal8Bit(std::strerror(error));
    }
    if (!S_ISDIR(info.st_mode))
        return tr("it is not a folder");
    if (info.st_uid != geteuid())
        return tr("it belongs to another user");
    return tr("other users may enter it, and that cannot be changed");
}

QString SingleApplication::socketRecordPath()
{
    return withoutLockSuffix(lockFilePath()) + QLatin1String(".socket");
}

QString SingleApplication::olderLockFilePath()
{
    // Only looked up, never made: an older version running made its folder.
    for (const QString &parent : fallbackChannelParents()) {
        const QString folder = QDir(parent).absoluteFilePath(QLatin1String(channelFolderName));
        if (parent.isEmpty() || !PrivateFolder::isPrivate(folder))
            continue;
        return QDir(folder).absoluteFilePath(olderChannelFileName() + QLatin1String(".lock"));
    }
    return QString();
}

QStringList SingleApplication::handOverPaths()
{
    QStringList paths;
    const QString recorded = SocketRecord::read(socketRecordPath());
    if (!recorded.isEmpty())
        paths << recorded;
    const QString own = channelName();
    if (!own.isEmpty() && !paths.contains(own))
        paths << own;
    // An older version still running listens where it said, or where it
    // named its socket.
    const QString olderLock = olderLockFilePath();
    if (!olderLock.isEmpty()) {
        const QString olderRecorded = SocketRecord::read(withoutLockSuffix(olderLock) + QLatin1String(".socket"));
        const QString olderOwn = own.isEmpty() ? QString()
                                               : QDir(channelDirectory()).absoluteFilePath(olderChannelFileName());
        for (const QString &path : {olderRecorded, olderOwn}) {
            if (!path.isEmpty() && !paths.contains(path))
                paths << path;
        }
    }
    return paths;
}

QString SingleApplication::channelDirectory(const QString &runtimeFolder, const QStringList &fallbackParents)
{
    // Only a folder nobody else may enter keeps another user from taking the
    // channel's name first or planting a lock that never goes stale.
    if (!runtimeFolder.isEmpty() && QDir::isAbsolutePath(runtimeFolder)
        && PrivateFolder::isPrivate(runtimeFolder))
        return QDir(runtimeFolder).absolutePath();
    for (const QString &parent : fallbackParents) {
        // A "kestrune" that is not our own folder (another user's, a planted
        // symlink) is refused, never used.
        const QString folder = PrivateFolder::makeUnder(parent, QLatin1String(channelFolderName));
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

QString SingleApplication::channelName()
{
    const QString folder = channelDirectory();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).absoluteFilePath(channelFileName(configurationFolder()));
}

bool SingleApplication::channelAvailable() const
{
    return !channel.isEmpty();
}

bool SingleApplication::isRunning()
{
    if (role == Undecided && channelAvailable()) {
        // Only where the next start on these stores looks may hand-overs be
        // taken: a start that cannot use that folder takes none.
        folderProblem = lockFolderProblem();
        if (!folderProblem.isEmpty()) {
            role = LockUnusable;
        } else if (!lock.tryLock()) {
            role = lock.failure() == InstanceLock::Held ? LaterInstance : LockUnusable;
        } else if (olderVersionMayHoldItsLock()) {
            // An older version runs on these stores with its lock where it
            // kept it: it stays the instance, and its socket stays.
            lock.unlock();
            role = LaterInstance;
        } else {
            becomeFirstInstance();
        }
    }
    return role == LaterInstance;
}

bool SingleApplication::isStillRunning()
{
    if (role == LaterInstance)
        role = Undecided;
    return isRunning();
}

QString SingleApplication::lockProblem(Qt::LayoutDirection shownIn) const
{
    if (role != LockUnusable)
        return QString();
    if (!folderProblem.isEmpty())
        return tr("KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and "
                  "the downloads handed over to it: %2. Nothing was started; start KestRune again once the "
                  "folder can be used.")
            .arg(Translations::leftToRightPart(QDir::toNativeSeparators(lockFolder()), shownIn), folderProblem);
    const QString path = Translations::leftToRightPart(QDir::toNativeSeparators(lock.path()), shownIn);
    if (lock.failure() == InstanceLock::NotALockFile)
        return tr("Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only "
                  "one copy of it run. Remove it and start KestRune again.")
            .arg(path);
    return tr("KestRune cannot use the lock that lets only one copy of it run, %1: %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(lock.error())));
}

bool SingleApplication::instanceMayRun()
{
    return !lockFolderProblem().isEmpty() || InstanceLock::probe(lockFilePath()) != InstanceLock::NoFailure
        || olderVersionMayHoldItsLock();
}

bool SingleApplication::olderVersionMayHoldItsLock()
{
    // Something else at its name was never made by an older version, nor
    // held by one; a lock that cannot be looked at may well be.
    const InstanceLock::Failure older = InstanceLock::probe(olderLockFilePath());
    return older == InstanceLock::Held || older == InstanceLock::CannotOpen;
}

QString SingleApplication::heldLockPath()
{
    if (InstanceLock::probe(lockFilePath()) == InstanceLock::NoFailure && olderVersionMayHoldItsLock())
        return olderLockFilePath();
    return lockFilePath();
}

void SingleApplication::becomeFirstInstance()
{
    role = FirstInstance;
    // Beside the lock, so only the instance ever writes it.
    journal.reset(new HandOverJournal(QFileInfo(lock.path()).absolutePath()));
    if (!journal->open()) {
        qWarning("The hand-over journal cannot be used, later starts are refused: %s",
                 qPrintable(journal->path()));
        journal.reset();
    }
    listener = new HandOverListener(journal.get());
    listener->moveToThread(&listenerThread);
    connect(&listenerThread, &QThread::finished, listener, &QObject::deleteLater);
    connect(listener, &HandOverListener::messageTaken, this, &SingleApplication::queueMessage);
    listenerThread.start();
    QString failure;
    QMetaObject::invokeMethod(listener, "listen", Qt::BlockingQueuedConnection, Q_RETURN_ARG(QString, failure),
                              Q_ARG(QString, channel), Q_ARG(QString, socketRecordPath()));
    // The listener keeps trying, and says so.
    if (!failure.isEmpty())
        qWarning("Single instance channel unavailable: %s", qPrintable(failure));
}

HandOverJournal *SingleApplication::handOverJournal() const
{
    return journal.get();
}

void SingleApplication::stopTakingHandOvers()
{
    if (!listener || !listenerThread.isRunning())
        return;
    QMetaObject::invokeMethod(listener, "stop", Qt::BlockingQueuedConnection);
}

void SingleApplication::replay(const QVector<HandOverJournal::Entry> &entries)
{
    for (const HandOverJournal::Entry &entry : entries)
        queueMessage(entry.token, entry.message);
}

HandOverClient::Result SingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    if (!channelAvailable())
        return HandOverClient::NotReached;
    // The first instance may hold the lock but not yet listen, nor have
    // recorded where it will: keep looking.
    return HandOverClient::send(&SingleApplication::handOverPaths, message, timeoutMs, true);
}

HandOverClient::Result SingleApplication::handOverBeforeStart(const QString &message, int timeoutMs)
{
    return HandOverClient::send(&SingleApplication::handOverPaths, message, timeoutMs, false);
}

void SingleApplication::queueMessage(const QString &token, const QString &message)
{
    pending.append({token, message});
    // Handed on from the event loop, never inside the socket's handler: a box
    // the message opens runs an event loop that may delete the connection.
    scheduleDelivery();
}

void SingleApplication::scheduleDelivery()
{
    if (deliveryScheduled || pending.isEmpty() || !hasReceiver())
        return;
    deliveryScheduled = true;
    QMetaObject::invokeMethod(this, "deliverPending", Qt::QueuedConnection);
}

bool SingleApplication::hasReceiver()
{
    return isSignalConnected(QMetaMethod::fromSignal(&SingleApplication::messageReceived))
        || isSignalConnected(QMetaMethod::fromSignal(&SingleApplication::handOverReceived));
}

void SingleApplication::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&SingleApplication::messageReceived)
        || signal == QMetaMethod::fromSignal(&SingleApplication::handOverReceived))
        QMetaObject::invokeMethod(this, &SingleApplication::scheduleDelivery, Qt::QueuedConnection);
}

void SingleApplication::deliverPending()
{
    deliveryScheduled = false;
    // A box opened by a message runs its own event loop; the messages behind
    // it wait until it closed rather than run inside it.
    if (delivering)
        return;
    delivering = true;
    QElapsedTimer slice;
    slice.start();
    while (hasReceiver() && !pending.isEmpty() && slice.elapsed() < deliverySliceMs) {
        const QPair<QString, QString> taken = pending.takeFirst();
        if (isSignalConnected(QMetaMethod::fromSignal(&SingleApplication::handOverReceived)))
            emit handOverReceived(taken.first, taken.second);
        else
            emit messageReceived(taken.second);
    }
    delivering = false;
    scheduleDelivery();
}
