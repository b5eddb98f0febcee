#ifndef SOCKETRECORD_H
#define SOCKETRECORD_H

#include <QString>

// Where the running instance listens, written beside its lock: starts whose
// environment names another runtime folder (or none) still find it. Only a
// record and a socket that no other user could have written are believed.
class SocketRecord
{
public:
    // Replaces the record at recordPath; false when it could not be written.
    static bool write(const QString &recordPath, const QString &socketPath);
    // The socket the record names; empty unless the record is a private file
    // of ours in a private folder and names a socket of ours in one.
    static QString read(const QString &recordPath);
};

#endif
