/*
 * Keeps per-site logins as four parallel lists in a native QSettings store in the user's scope;
 * users, passwords and cookies sit under the keys "small", "good" and "cook". load replaces the
 * lists from the store, and save writes them back, narrowing the file to its owner before and
 * after. clearAll empties the lists and saves at once. Reads by index go through entryAt and
 * return "" where a list is too short, and writes by index pad first. Download URLs are trimmed
 * and parsed, then matched against the stored sites in list order through SiteLoginScope.
 */
#include "SiteLoginStore.h"

#include "SiteLoginScope.h"
#include "StoreFile.h"
#include "StoreWriteReport.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

namespace {
const QString wwwPrefix = QStringLiteral("www.");

QString entryAt(const QStringList &list, int index)
{
    // A negative or too-large index reads as a null QString.
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

void padTo(QStringList &list, int length)
{
    while (list.size() < length)
        list.append(QString());
}
}

void SiteLoginStore::load()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("KestRune/Settings"), QStringLiteral("KestruneSBase"));
    // A missing key reads as an invalid value whose toStringList() is empty, so a fresh store
    // loads four empty lists.
    sites = store.value(QStringLiteral("sites")).toStringList();
    users = store.value(QStringLiteral("small")).toStringList();
    passwords = store.value(QStringLiteral("good")).toStringList();
    cookies = store.value(QStringLiteral("cook")).toStringList();
}

void SiteLoginStore::save()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("KestRune/Settings"), QStringLiteral("KestruneSBase"));
    // Passwords are only shifted, and cookies are kept as they are.
    StoreFile::keepPrivate(store);
    store.setValue(QStringLiteral("sites"), sites);
    store.setValue(QStringLiteral("small"), users);
    store.setValue(QStringLiteral("good"), passwords);
    store.setValue(QStringLiteral("cook"), cookies);
    StoreWriteReport::instance().finish(store, QCoreApplication::translate("SiteLoginStore", "site logins"));
    StoreFile::keepPrivate(store);
}

void SiteLoginStore::clearAll()
{
    sites.clear();
    users.clear();
    passwords.clear();
    cookies.clear();
    save();
}

void SiteLoginStore::padToSites()
{
    padTo(users, sites.size());
    padTo(passwords, sites.size());
    padTo(cookies, sites.size());
}

QString SiteLoginStore::normalizedSite(const QString &text)
{
    const QUrl url = QUrl::fromEncoded(text.toLocal8Bit());
    QString host = url.host();
    if (host.isEmpty())
        return text;
    if (host.startsWith(wwwPrefix))
        host.remove(0, wwwPrefix.size());
    // Scheme and port say where the login may go; they are kept.
    QUrl site;
    site.setScheme(url.scheme());
    site.setHost(host);
    // url.port() is -1 when no port was written, and setPort(-1) sets none, so such a URL never
    // gains a port here.
    if (url.port() != SiteLoginScope::defaultPort(url.scheme()))
        site.setPort(url.port());
    const QString written = site.toString();
    return url.scheme().isEmpty() ? written.mid(2) : written;
}

// The first covering site wins, so list order decides between overlapping entries.
int SiteLoginStore::indexOfUrl(const QString &url) const
{
    const QUrl address = downloadUrl(url);
    for (int i = 0; i < sites.size(); ++i) {
        if (SiteLoginScope::covers(sites.at(i), address))
            return i;
    }
    return -1;
}

bool SiteLoginStore::maySaveCookieAt(int index, const QString &url) const
{
    // An index outside the site list is refused before SiteLoginScope is asked.
    return index >= 0 && index < sites.size() && SiteLoginScope::maySaveCookieFrom(sites.at(index), downloadUrl(url));
}

QUrl SiteLoginStore::downloadUrl(const QString &url)
{
    // Surrounding whitespace is trimmed before the text is parsed as an encoded URL.
    return QUrl::fromEncoded(url.trimmed().toLocal8Bit());
}

QString SiteLoginStore::siteAt(int index) const
{
    return entryAt(sites, index);
}

QString SiteLoginStore::userAt(int index) const
{
    return entryAt(users, index);
}

QString SiteLoginStore::passwordAt(int index) const
{
    return entryAt(passwords, index);
}

QString SiteLoginStore::cookieAt(int index) const
{
    return entryAt(cookies, index);
}

void SiteLoginStore::setCookieAt(int index, const QString &cookie)
{
    if (index < 0 || index >= sites.size())
        return;
    // The cookie list may be shorter than the site list. Padding with "" makes index writable
    // without moving other entries.
    padTo(cookies, index + 1);
    cookies[index] = cookie;
}
