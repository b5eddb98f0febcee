#ifndef MESSAGINGHOST_H
#define MESSAGINGHOST_H

#include "NativeMessageChannel.h"

#include <QString>
#include <QStringList>

// Serves one native-messaging exchange with a browser extension: hands a
// requested download to the manager as its command line, then answers with
// that browser's integration switch, the ignored file types and, when the
// manager did not take the download, why. The request comes from web pages,
// so nothing in it is trusted.
class MessagingHost
{
public:
    // Runs the whole exchange on the given descriptors. Always returns 0, the
    // only status a browser should ever see from us.
    static int run(const QString &firstArgument, int inFd, int outFd);

    // "chrome", "firefox", or empty when the browser is not recognised.
    static QString browserKind(const QString &firstArgument);

    // A failure adds an "error" member after the two others.
    static QString replyText(const QString &enable, const QString &ignoreList,
                             const QString &failure = QString());

    // Turns the extension's flat JSON object into the manager's arguments
    // joined by "<*>", values still as written in JSON; "NO" when the
    // request asks for no download.
    static QString rewriteBrowserMessage(const QString &request);

    // The manager's arguments for a request, values decoded, or an empty
    // list when the request asks for no download or cannot be handed on safely.
    static QStringList managerArguments(const QString &request);

private:
    // Why a message cannot be acted on at all, or empty with its text.
    static QString readFailure(const NativeMessageChannel::Incoming &incoming, QString *request);
    // False for anything but well-formed UTF-8: overlong forms and
    // surrogates included.
    static bool decodeUtf8(const QByteArray &bytes, QString *text);
    // Starts the download a request asks for; empty unless it asked for one
    // that was not taken, otherwise why.
    static QString actOn(const QString &request);
    static QString preference(const QString &key);
    static QString jsonEscaped(const QString &value);
    static bool isWellFormedRequest(const QString &request);
    static QString joinedMembers(const QString &request);
    // Also gives the members' keys as written.
    static bool splitsOnlyBetweenMembers(const QString &request, QStringList *keys);
    static bool hasOnlyConvertedKeys(const QStringList &keys);
    static bool isDownloadAddress(const QString &url);
    // Its last member is the status that asks for a download.
    static bool asksForDownload(const QString &request);
    // Turns the values among the split arguments from JSON string content
    // into their text; false when one cannot be handed on.
    static bool decodeValues(QStringList &arguments);
    static bool readRawString(const QString &text, int &at, QStringRef *content);
    // Starts the manager with arguments; empty once it took the download,
    // otherwise why it did not.
    static QString handOver(const QStringList &arguments);
    static int startTimeoutMs();
    static int readTimeoutMs();
    static int shortenedByTest(const char *variable, int defaultMs);
};

#endif
