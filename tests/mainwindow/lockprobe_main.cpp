#include "mainwindow/InstanceLock.h"

#include <QFile>

#include <cstdio>

// Looks at the instance lock at the path it is given, then tries to take
// it, and prints both failures as numbers ("<probe> <take>"): the lock's
// tests run it where /proc is hidden.
int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const QString path = QFile::decodeName(argv[1]);
    const InstanceLock::Failure probed = InstanceLock::probe(path);
    InstanceLock lock(path);
    lock.tryLock();
    std::printf("%d %d\n", int(probed), int(lock.failure()));
    return 0;
}
