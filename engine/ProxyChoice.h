#ifndef PROXYCHOICE_H
#define PROXYCHOICE_H

#include <QHash>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

// Which proxy a connection takes, chosen per scheme: the proxy the user named,
// or the one the environment names for the scheme (http_proxy, https_proxy,
// ftp_proxy, all_proxy as the fallback, upper case too, hosts in no_proxy
// bypassed) the way curl reads them. A scheme that the proxy cannot carry goes
// direct, so that a web proxy never stops an FTP download. Installed as the
// application's proxy factory, it serves every network client; its answers
// never change once made, so any thread may ask.
class ProxyChoice : public QNetworkProxyFactory
{
public:
    // Every connection goes direct.
    static ProxyChoice direct();
    static ProxyChoice fromEnvironment(const QProcessEnvironment &environment);
    // One proxy named by hand, used for the schemes its type carries.
    static ProxyChoice manual(const QNetworkProxy &proxy);

    // The proxy for a connection to url, or a NoProxy proxy when it goes direct.
    QNetworkProxy forUrl(const QUrl &url) const;
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;

    // Makes choice the one every network client of the program asks.
    static void install(const ProxyChoice &choice);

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
    QHash<QString, QNetworkProxy> bySchemes;
    QNetworkProxy everyScheme{QNetworkProxy::NoProxy};
    QStringList noProxy;
};

#endif
