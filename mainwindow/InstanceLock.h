#ifndef INSTANCELOCK_H
#define INSTANCELOCK_H

#include <QString>

// The lock that elects the one running instance, held on a descriptor of a
// file that was looked at before it was opened (RegularFileOpen): nothing put
// at its name (a link, a pipe, a device, a folder, another name of some file)
// is ever taken for it (where /proc is mounted, not even opened), nor can it
// redirect a start, stall it or have it write elsewhere. It is held as QLockFile holds
// its own (flock on the file, the holder's pid, program and host written in
// it), so that builds locking with QLockFile and this one respect each
// other's running instance and take over what a crashed one left. Only two
// such builds starting in the same instant may both win: QLockFile counts
// its lock as held once it made the file, whether its flock took or not.
class InstanceLock
{
public:
    enum Failure {
        NoFailure,
        // Another process holds it.
        Held,
        // Something that is not a lock file of this user stands at the path.
        NotALockFile,
        // The file can be neither made nor opened; error() says why.
        CannotOpen
    };

    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock, making its file when there is none; failure() says
    // why not.
    bool tryLock();
    // Lets go of it and removes its file.
    void unlock();
    Failure failure() const;
    // The system's error number behind CannotOpen.
    int error() const;
    QString path() const;

    // How the lock at path stands, making and taking nothing: NoFailure when
    // nobody holds it or there is none.
    static Failure probe(const QString &path);

private:
    const QString lockPath;
    int descriptor = -1;
    Failure lastFailure = NoFailure;
    int lastError = 0;
};

#endif
