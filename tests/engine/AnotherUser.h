#ifndef ANOTHERUSER_H
#define ANOTHERUSER_H

#include <QString>

// What another local user can leave in a shared download folder. Only root
// can give an entry to another user (nobody); a test that is not root poses
// as another user instead, through SafeFileOpen's own user, and sets it back
// in its cleanup().
class AnotherUser
{
public:
    static const uint uid = 65534;

    // Makes the folder with mode, as another user who came first would have
    // when byAnotherUser, otherwise as this user.
    static bool makeFolder(const QString &path, int mode, bool byAnotherUser);
    // Gives the link at path to another user; false unless root.
    static bool takeLink(const QString &path);
};

#endif
