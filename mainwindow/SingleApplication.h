#ifndef SINGLEAPPLICATION_H
#define SINGLEAPPLICATION_H

#include "HandOverClient.h"
#include "HandOverJournal.h"
#include "InstanceLock.h"

#include <QApplication>
#include <QPair>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <memory>

class HandOverListener;

// The application object of the manager: one running instance per user and
// configuration directory. A lock file in that directory elects the first
// instance; it listens on a local socket, and later starts hand it one text
// message each, journaled before they are answered.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int &argc, char **argv);
    ~SingleApplication() override;

    // False when no folder of the user alone can hold the channel; the
    // process can then neither become the instance nor reach one.
    bool channelAvailable() const;
    // True when another instance owns the channel; the first call decides.
    // False as well when the lock cannot be used: lockProblem() says why.
    bool isRunning();
    // Asked once nobody listened behind the held lock: it may have been held
    // only for an instant, or by an instance that is gone since. Tries
    // it again as isRunning() does; false once this process is the instance
    // (or the lock cannot be used: lockProblem() says why).
    bool isStillRunning();
    // Why isRunning() could neither take the lock nor find it held, in the
    // user's language, its paths set for a window of direction shownIn
    // (Qt::LeftToRight for standard error: see Translations::leftToRightPart);
    // empty when it could.
    QString lockProblem(Qt::LayoutDirection shownIn) const;
    // False only when nobody holds the instance lock, nor an older version
    // its own; decides nothing. A lock or folder that cannot be used counts
    // as held: the start goes on to say what is wrong.
    static bool instanceMayRun();
    // The lock whose holder a later start met: an older version's when it
    // holds its own and nobody holds ours, else ours.
    static QString heldLockPath();
    // The first instance's journal of taken hand-overs; null elsewhere, or
    // when it could not be opened (hand-overs are then refused).
    HandOverJournal *handOverJournal() const;
    // Takes no hand-over any more: the exit path's saves come after the last.
    void stopTakingHandOvers();
    // Hands these journaled messages on as if they had just been taken.
    void replay(const QVector<HandOverJournal::Entry> &entries);
    // Delivers a text to the running instance: Delivered once it took it.
    HandOverClient::Result sendMessage(const QString &message, int timeoutMs);
    // One round of delivery before any application object exists: a later
    // start then costs no display connection and no toolkit set-up.
    static HandOverClient::Result handOverBeforeStart(const QString &message, int timeoutMs);

    // Path of the local socket for the current user and configuration
    // directory; empty when channelDirectory() is.
    static QString channelName();
    // The lock that makes one instance, in lockFolder().
    static QString lockFilePath();
    // The private folder "kestrune" of the configuration folder that holds
    // the stores: the lock, the record of the socket and the hand-over
    // journal live there, whatever $HOME, $XDG_CACHE_HOME or $XDG_RUNTIME_DIR
    // say, so that every start on those stores meets them. Never anywhere
    // else: an instance elsewhere would journal hand-overs where the next
    // start on the stores never looks.
    static QString lockFolder();
    // Makes lockFolder() when it is missing; why it cannot be used, in the
    // user's language, or empty when it can.
    static QString lockFolderProblem();
    // Where versions before this lock held theirs, in the private cache (or
    // configuration) folder; empty when there is none to look at.
    static QString olderLockFilePath();
    // The configuration folder that holds the stores.
    static QString configurationFolder();
    // Beside the lock: names the socket the instance listens on.
    static QString socketRecordPath();
    // Where a later start looks for the instance: the recorded socket first,
    // then the one its own environment names, then an older version's.
    static QStringList handOverPaths();
    // Where the socket and lock live: a folder only this user can enter, never
    // a shared one; empty when there is none.
    static QString channelDirectory();
    // $XDG_RUNTIME_DIR (runtimeFolder) when it is this user's and private,
    // else a folder "kestrune" of mode 0700 made under the first of
    // fallbackParents where that works; empty when none qualifies.
    static QString channelDirectory(const QString &runtimeFolder, const QStringList &fallbackParents);

signals:
    void messageReceived(const QString &message);
    // The same with the journal's token; when connected, messageReceived is not emitted.
    void handOverReceived(const QString &token, const QString &message);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private slots:
    void deliverPending();

private:
    enum Role { Undecided, FirstInstance, LaterInstance, LockUnusable };

    // True when an older version holds its lock, or when that cannot be told.
    static bool olderVersionMayHoldItsLock();
    void becomeFirstInstance();
    void queueMessage(const QString &token, const QString &message);
    void scheduleDelivery();
    bool hasReceiver();

    Role role = Undecided;
    QString folderProblem;
    const QString channel;
    InstanceLock lock;
    std::unique_ptr<HandOverJournal> journal;
    QThread listenerThread;
    HandOverListener *listener = nullptr;
    // Taken messages not yet handed to messageReceived: those that came
    // before anything listened, and a burst handed on a slice per turn.
    QVector<QPair<QString, QString>> pending;
    bool deliveryScheduled = false;
    bool delivering = false;
};

#endif
