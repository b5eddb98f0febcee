#include "SiteLoginStore.h"

#include "StoreFile.h"
#include "StoreWriteReport.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

namespace {
const QString wwwPrefix = QStringLiteral("www.");

QString entryAt(const QStringList &list, int index)
{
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
    const QString host = QUrl::fromEncoded(text.toLocal8Bit()).host();
    if (host.isEmpty())
        return text;
    return host.startsWith(wwwPrefix) ? host.mid(wwwPrefix.size()) : host;
}

QString SiteLoginStore::matchKey(const QString &site)
{
    QString key = normalizedSite(site.trimmed()).toLower();
    // A site typed without a scheme is kept as typed; compare it as a host.
    if (key.startsWith(wwwPrefix))
        key.remove(0, wwwPrefix.size());
    return key;
}

int SiteLoginStore::indexOfUrl(const QString &url) const
{
    const QString host = QUrl::fromEncoded(url.toLocal8Bit()).host();
    if (host.isEmpty())
        return -1;
    const QString wanted = matchKey(host);
    for (int i = 0; i < sites.size(); ++i) {
        if (matchKey(sites.at(i)) == wanted)
            return i;
    }
    return -1;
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
    padTo(cookies, index + 1);
    cookies[index] = cookie;
}
