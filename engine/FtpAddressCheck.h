#ifndef FTPADDRESSCHECK_H
#define FTPADDRESSCHECK_H

#include <QCoreApplication>
#include <QString>

class QUrl;

// The one check every FTP address passes before anything is sent: its path,
// user name and password go into command lines on the control connection,
// so a decoded line break or NUL would end one command and start another
// under the user's login. An encoded slash in the path is refused too: it
// would be sent as a real one and ask for another file.
class FtpAddressCheck
{
    Q_DECLARE_TR_FUNCTIONS(FtpAddressCheck)

public:
    // Empty when the address may be used (and for every other scheme);
    // otherwise the message that tells the user why it was refused.
    static QString problem(const QUrl &url);
    static QString problem(const QString &url);
};

#endif
