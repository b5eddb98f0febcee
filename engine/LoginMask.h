#ifndef LOGINMASK_H
#define LOGINMASK_H

#include <QString>

// Hides the login of an address, "user:password" in
// "scheme://user:password@host/...", behind asterisks wherever an address is
// shown: on screen, or in the program's own arguments that other users can read.
class LoginMask
{
public:
    // In place, keeping the length: for memory that others read as it is.
    // Every address in the text is masked.
    static void maskInPlace(char *url);
    // The address, or a text holding addresses (a network error names the
    // address it failed on), as it may be shown.
    static QString masked(const QString &url);
    // The host and port of an address alone, as a segment's row names its server.
    static QString hostAndPort(const QString &url);
};

#endif
