#include "ProxyChoice.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

const QNetworkProxy goDirect(QNetworkProxy::NoProxy);

// The lower-case name first, as curl reads them; an empty value is unset.
QString environmentValue(const QProcessEnvironment &environment, const QString &name)
{
    const QString lower = environment.value(name.toLower()).trimmed();
    return lower.isEmpty() ? environment.value(name.toUpper()).trimmed() : lower;
}

QString bareHost(QString host)
{
    host = host.toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return host;
}

bool entryNames(QString entry, const QString &host, const QHostAddress &address)
{
    if (entry.contains(QLatin1Char('/'))) {
        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(entry);
        return !address.isNull() && subnet.second >= 0 && address.isInSubnet(subnet);
    }
    while (entry.startsWith(QLatin1Char('.')))
        entry.remove(0, 1);
    entry = bareHost(entry);
    if (entry.isEmpty())
        return false;
    const QHostAddress entryAddress(entry);
    if (!entryAddress.isNull())
        return entryAddress.isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    return host == entry || host.endsWith(QLatin1Char('.') + entry);
}

} // namespace

ProxyChoice ProxyChoice::direct()
{
    return ProxyChoice();
}

ProxyChoice ProxyChoice::fromEnvironment(const QProcessEnvironment &environment)
{
    ProxyChoice choice;
    for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp")}) {
        const QString value = environmentValue(environment, scheme + QStringLiteral("_proxy"));
        if (!value.isEmpty())
            choice.bySchemes.insert(scheme, fromProxyUrl(value));
    }
    const QString fallback = environmentValue(environment, QStringLiteral("all_proxy"));
    if (!fallback.isEmpty())
        choice.everyScheme = fromProxyUrl(fallback);
    choice.noProxy = environmentValue(environment, QStringLiteral("no_proxy"))
                         .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    return choice;
}

ProxyChoice ProxyChoice::manual(const QNetworkProxy &proxy)
{
    ProxyChoice choice;
    choice.everyScheme = proxy.hostName().isEmpty() ? goDirect : proxy;
    return choice;
}

QNetworkProxy ProxyChoice::forUrl(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    if (bypasses(noProxy, url.host()))
        return goDirect;
    const QNetworkProxy proxy = bySchemes.value(scheme, everyScheme);
    return carries(proxy.type(), scheme) ? proxy : goDirect;
}

QList<QNetworkProxy> ProxyChoice::queryProxy(const QNetworkProxyQuery &query)
{
    // A plain socket names its protocol by its tag, which is its URL's
    // scheme here; a listening socket is never proxied.
    const bool connecting = query.queryType() == QNetworkProxyQuery::UrlRequest
        || query.queryType() == QNetworkProxyQuery::TcpSocket;
    return {connecting ? forUrl(query.url()) : goDirect};
}

void ProxyChoice::install(const ProxyChoice &choice)
{
    // Qt owns the factory and deletes the one it replaces under its own lock.
    QNetworkProxyFactory::setApplicationProxyFactory(new ProxyChoice(choice));
}

bool ProxyChoice::carries(QNetworkProxy::ProxyType type, const QString &scheme)
{
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    switch (type) {
    case QNetworkProxy::NoProxy:
        return true;
    case QNetworkProxy::HttpProxy:
        return web;
    case QNetworkProxy::HttpCachingProxy:
        return scheme == QLatin1String("http");
    case QNetworkProxy::Socks5Proxy:
        // Qt's FTP client speaks only to FTP proxies.
        return web || scheme.isEmpty();
    case QNetworkProxy::FtpCachingProxy:
        return scheme == QLatin1String("ftp");
    case QNetworkProxy::DefaultProxy:
        break;
    }
    return false;
}

QNetworkProxy ProxyChoice::fromProxyUrl(const QString &value)
{
    const QUrl url(value.contains(QStringLiteral("://")) ? value : QStringLiteral("http://") + value);
    const QString scheme = url.scheme().toLower();
    QNetworkProxy proxy(QNetworkProxy::DefaultProxy);
    if (scheme == QLatin1String("http"))
        proxy.setType(QNetworkProxy::HttpProxy);
    else if (scheme == QLatin1String("socks5") || scheme == QLatin1String("socks5h"))
        proxy.setType(QNetworkProxy::Socks5Proxy);
    else if (scheme == QLatin1String("ftp"))
        proxy.setType(QNetworkProxy::FtpCachingProxy);
    if (!url.isValid() || url.host().isEmpty() || proxy.type() == QNetworkProxy::DefaultProxy)
        return QNetworkProxy(QNetworkProxy::DefaultProxy);
    proxy.setHostName(url.host());
    // curl's port for a proxy named without one.
    proxy.setPort(quint16(url.port(1080)));
    proxy.setUser(url.userName());
    proxy.setPassword(url.password());
    // socks5 resolves names here, socks5h at the proxy.
    if (scheme == QLatin1String("socks5"))
        proxy.setCapabilities(proxy.capabilities() & ~QNetworkProxy::HostNameLookupCapability);
    return proxy;
}

bool ProxyChoice::bypasses(const QStringList &noProxy, const QString &host)
{
    if (noProxy.contains(QStringLiteral("*")))
        return true;
    const QString name = bareHost(host);
    const QHostAddress address(name);
    for (const QString &entry : noProxy) {
        if (entryNames(entry, name, address))
            return true;
    }
    return false;
}
