#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QString>
#include <QStringList>

// The manager's command line: the join of its arguments into the download
// message, the hand-off text for a running instance and the usage texts.
// Arguments exclude the program name.
class CommandLine
{
public:
    enum Informational { None, Help, Version };

    // "--help" or "--version" count only as the single argument.
    static Informational informational(const QStringList &arguments);
    static QStringList usageLines();
    static QString versionLine();

    // URL, then "<*>" key "==" value per complete pair; an unpaired last
    // argument is dropped, and so is a pair that holds "<*>" (or "==" in its
    // key). A "<*>" in the URL is percent-encoded.
    static QString downloadMessage(const QStringList &arguments);

    // What a later start hands to the running instance; empty when there is
    // nothing to send ("--autorun" alone).
    static QString handOffText(const QStringList &arguments);

    // What the first instance passes to its own window; empty for nothing.
    static QString windowMessage(const QStringList &arguments);

    // A "-g" pair with an 11-character video id: such a start is dropped when
    // the grabber is off.
    static bool carriesVideoId(const QStringList &arguments);

    static QStringList fromArgv(int argc, char **argv);

    // Overwrites cookies, logins, POST data and the user:password of the
    // address and of the Referer in the process's own argument memory, which
    // any local user can read in /proc as long as the process runs. Call once
    // the arguments were read.
    static void hideSecrets(int argc, char **argv);
};

#endif
