#ifndef SAFEFILENAME_H
#define SAFEFILENAME_H

#include <QString>

// The one way text from a network reply, a browser message or an address
// becomes a file name, and the last check that a path stays in its folder.
class SafeFileName
{
public:
    // Names longer than this many characters lose four characters at
    // nameCutAt until they fit, so that the extension survives.
    static constexpr int longestName = 240;
    static constexpr int nameCutAt = 230;
    // What a file system takes for one name (UTF-8 bytes).
    static constexpr int longestNameBytes = 250;

    // Removes \ / ? : * " < > |, every control character (C0, DEL, C1), the
    // invisible format characters (direction marks, zero-width spaces and
    // joiners, word joiner, byte order mark, tags) and the message markers,
    // folds white space and bounds the length. Never returns "" or a name
    // of dots alone: those become the fallback.
    static QString fromText(const QString &text, const QString &fallback = QStringLiteral("download"));
    // Cuts a name by the shortening rule (no other change).
    static QString shortened(QString name);
    // True when path, once cleaned (and resolved where it exists), lies
    // strictly inside folder.
    static bool liesInside(const QString &folder, const QString &path);
    // The same for a path whose last name is never followed (a file opened
    // without following a link): only the folder that holds it is resolved.
    static bool entryLiesInside(const QString &folder, const QString &path);
    // A path in the one spelling used to compare ownership: absolute, clean,
    // and resolved through links as far as it exists ("/d//a" and "/d/a"
    // are one file).
    static QString comparablePath(const QString &path);
};

#endif
