#ifndef PROXYCHOICE_H
#define PROXYCHOICE_H

#include <QCoreApplication>
#include <QHash>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;

// Which proxy a connection takes, chosen per scheme: the proxy the user named,
// or the one the environment names for the scheme (http_proxy, https_proxy,
// ftp_proxy, all_proxy as the fallback, upper case too, hosts in no_proxy
// bypassed) the way curl reads them. A scheme for which no proxy is named goes
// direct; one whose named proxy the program cannot speak, or that cannot carry
// the scheme, is refused: a user who names a proxy must never be revealed to
// the site. Installed as the application's proxy factory, it serves every
// network client; its answers never change once made, so any thread may ask.
class ProxyChoice : public QNetworkProxyFactory
{
    Q_DECLARE_TR_FUNCTIONS(ProxyChoice)

public:
    // Every connection goes direct.
    static ProxyChoice direct();
    static ProxyChoice fromEnvironment(const QProcessEnvironment &environment);
    // One proxy named by hand for every scheme. Its host may be written
    // with a scheme ("socks5h://host:1080"), which then names its type.
    static ProxyChoice manual(const QNetworkProxy &proxy);

    // The proxy for a connection to url: a NoProxy proxy when it goes direct
    // (always to this machine itself), a refusing one (see refuses) when it
    // must not be made at all.
    QNetworkProxy forUrl(const QUrl &url) const;
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;
    // Why a connection to url must not be made, for the user; empty when it may.
    QString refusal(const QUrl &url) const;

    // Makes choice the one every network client of the program asks.
    static void install(const ProxyChoice &choice);
    // Has manager ask the installed choice itself. Qt's own lookup sends any
    // host whose name begins with "localhost." direct, without asking: a
    // page could name one and see the user's own address.
    static void serve(QNetworkAccessManager *manager);
    // refusal() of the installed choice.
    static QString refusalFor(const QUrl &url);
    // Whether proxy stands for a refusal: it has no capability at all, so
    // Qt's clients and sockets fail on it before any connection is made.
    static bool refuses(const QNetworkProxy &proxy);

    // Whether a proxy of this type can carry a connection of this scheme
    // ("" for a plain socket).
    static bool carries(QNetworkProxy::ProxyType type, const QString &scheme);
    // A proxy from an environment value such as "http://user:pw@host:3128" or
    // "host:3128"; a scheme the program cannot speak to gives a proxy of
    // type DefaultProxy, which carries nothing.
    static QNetworkProxy fromProxyUrl(const QString &value);
    // Whether host is named by a no_proxy list: "*", a domain (with or
    // without a leading dot, its subdomains too), an address or a subnet.
    static bool bypasses(const QStringList &noProxy, const QString &host);

private:
    // A proxy as it was named, with what the user needs to find it again.
    struct Named {
        // NoProxy: none named; DefaultProxy: named but not usable.
        QNetworkProxy proxy{QNetworkProxy::NoProxy};
        // The variable that named it; empty for the preferences.
        QString source;
        // The scheme it was written with ("socks4a"); empty for a proxy
        // chosen by hand without one.
        QString written;
        bool knownType = false;
    };
    static Named named(const QString &value, const QString &source);
    // The proxy named for url's scheme; none for this machine itself and
    // the hosts no_proxy names.
    Named namedFor(const QUrl &url) const;
    QString refusalOf(const Named &proxy, const QString &scheme) const;

    QHash<QString, Named> bySchemes;
    Named everyScheme;
    QStringList noProxy;
};

#endif
