#ifndef STOREFILE_H
#define STOREFILE_H

#include <QString>

class QSettings;

// The file behind one of the program's stores.
class StoreFile
{
public:
    // For stores that may hold a password, a cookie or POST data: the folder
    // becomes 0700 (unless it is a link) and the file exists with mode 0600
    // before the write, so that the replacement written next inherits that
    // mode too.
    static void keepPrivate(const QString &path);
    static void keepPrivate(const QSettings &store);

    // Copies a file that could not be read whole next to it, as
    // "<name>.damaged" (0600), before the program writes a new one; an
    // earlier copy is never replaced, a later one is "<name>.damaged.<n>".
    // Returns the copy's path, empty when nothing was copied.
    static QString keepDamagedCopy(const QString &path);
};

#endif
