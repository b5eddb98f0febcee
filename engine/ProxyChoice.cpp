#include "ProxyChoice.h"

#include "Guarded.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QRegularExpression>

namespace {

const QNetworkProxy goDirect(QNetworkProxy::NoProxy);

// The copy of the installed choice that the engine asks for its reasons.
Guarded<ProxyChoice> &installedChoice()
{
    static Guarded<ProxyChoice> choice;
    return choice;
}

QNetworkProxy refusingProxy()
{
    QNetworkProxy proxy(QNetworkProxy::DefaultProxy);
    proxy.setCapabilities({});
    return proxy;
}

// The lower-case name first, as curl reads them; an empty value is unset.
// *found is the name the value was read from.
QString environmentValue(const QProcessEnvironment &environment, const QString &name, QString *found)
{
    *found = name.toLower();
    const QString lower = environment.value(*found).trimmed();
    if (!lower.isEmpty())
        return lower;
    *found = name.toUpper();
    return environment.value(*found).trimmed();
}

// What stands before "://" is shown to the user only when it reads as a
// scheme: in "me:se://cret@host" it is half of a password.
QString writtenScheme(const QString &value)
{
    static const QRegularExpression schemeForm(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    const int separator = value.indexOf(QStringLiteral("://"));
    const QString scheme = value.left(separator).trimmed().toLower();
    return separator >= 0 && schemeForm.match(scheme).hasMatch() ? scheme : QStringLiteral("http");
}

bool isKnownScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("socks5") || scheme == QLatin1String("socks5h")
        || scheme == QLatin1String("ftp");
}

QString typeName(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("SOCKS v5");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("FTP");
    default:
        return QStringLiteral("HTTP");
    }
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

// This machine itself, which no proxy could reach. Only the name localhost
// counts: "localhost.example.org" is whatever its domain says it is.
bool isLoopback(const QString &host)
{
    const QString name = bareHost(host);
    if (name == QLatin1String("localhost"))
        return true;
    const QHostAddress address(name);
    return !address.isNull() && address.isLoopback();
}

// A manager's own factory, which Qt asks for every host.
class InstalledChoice : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return installedChoice().value().queryProxy(query);
    }
};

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
    QString variable;
    for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp")}) {
        const QString value = environmentValue(environment, scheme + QStringLiteral("_proxy"), &variable);
        if (!value.isEmpty())
            choice.bySchemes.insert(scheme, named(value, variable));
    }
    const QString fallback = environmentValue(environment, QStringLiteral("all_proxy"), &variable);
    if (!fallback.isEmpty())
        choice.everyScheme = named(fallback, variable);
    choice.noProxy = environmentValue(environment, QStringLiteral("no_proxy"), &variable)
                         .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    return choice;
}

ProxyChoice ProxyChoice::manual(const QNetworkProxy &proxy)
{
    ProxyChoice choice;
    const QString address = proxy.hostName().trimmed();
    if (!address.contains(QStringLiteral("://"))) {
        choice.everyScheme.proxy = proxy;
        choice.everyScheme.knownType = true;
        if (address.isEmpty())
            choice.everyScheme.proxy = QNetworkProxy(QNetworkProxy::DefaultProxy);
        return choice;
    }
    // Written as an address with a scheme: the scheme names the type, and
    // the fields fill in what the address leaves out.
    choice.everyScheme = named(address, QString());
    QNetworkProxy &written = choice.everyScheme.proxy;
    if (written.type() == QNetworkProxy::DefaultProxy)
        return choice;
    if (QUrl(address).port() < 0)
        written.setPort(proxy.port());
    if (written.user().isEmpty()) {
        written.setUser(proxy.user());
        written.setPassword(proxy.password());
    }
    return choice;
}

ProxyChoice::Named ProxyChoice::named(const QString &value, const QString &source)
{
    Named proxy;
    proxy.proxy = fromProxyUrl(value);
    proxy.source = source;
    proxy.written = writtenScheme(value);
    proxy.knownType = isKnownScheme(proxy.written);
    return proxy;
}

ProxyChoice::Named ProxyChoice::namedFor(const QUrl &url) const
{
    if (isLoopback(url.host()) || bypasses(noProxy, url.host()))
        return Named();
    return bySchemes.value(url.scheme().toLower(), everyScheme);
}

QNetworkProxy ProxyChoice::forUrl(const QUrl &url) const
{
    const Named proxy = namedFor(url);
    if (proxy.proxy.type() == QNetworkProxy::NoProxy)
        return goDirect;
    return refusalOf(proxy, url.scheme().toLower()).isEmpty() ? proxy.proxy : refusingProxy();
}

QString ProxyChoice::refusal(const QUrl &url) const
{
    return refusalOf(namedFor(url), url.scheme().toLower());
}

QString ProxyChoice::refusalOf(const Named &proxy, const QString &scheme) const
{
    const bool byHand = proxy.source.isEmpty();
    switch (proxy.proxy.type()) {
    case QNetworkProxy::NoProxy:
        return QString();
    case QNetworkProxy::DefaultProxy:
        if (!proxy.knownType)
            return byHand ? tr("The proxy type %1 chosen in the preferences is not supported").arg(proxy.written)
                          : tr("The proxy type %1 in %2 is not supported").arg(proxy.written, proxy.source);
        // The address is not repeated: it may hold a password.
        if (byHand)
            return proxy.written.isEmpty() ? tr("No proxy address is set in the preferences")
                                           : tr("The proxy address chosen in the preferences cannot be read");
        return tr("The proxy address in %1 cannot be read").arg(proxy.source);
    default:
        break;
    }
    if (carries(proxy.proxy.type(), scheme))
        return QString();
    const QString shownScheme = scheme.isEmpty() ? QStringLiteral("tcp") : scheme;
    return byHand ? tr("The %1 proxy chosen in the preferences cannot carry %2 connections")
                        .arg(typeName(proxy.proxy.type()), shownScheme)
                  : tr("The %1 proxy in %2 cannot carry %3 connections")
                        .arg(typeName(proxy.proxy.type()), proxy.source, shownScheme);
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
    installedChoice() = choice;
    // Qt owns the factory and deletes the one it replaces under its own lock.
    QNetworkProxyFactory::setApplicationProxyFactory(new ProxyChoice(choice));
}

void ProxyChoice::serve(QNetworkAccessManager *manager)
{
    // The manager owns it.
    manager->setProxyFactory(new InstalledChoice);
}

QString ProxyChoice::refusalFor(const QUrl &url)
{
    return installedChoice().value().refusal(url);
}

bool ProxyChoice::refuses(const QNetworkProxy &proxy)
{
    return proxy.type() == QNetworkProxy::DefaultProxy && proxy.capabilities() == QNetworkProxy::Capabilities();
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
