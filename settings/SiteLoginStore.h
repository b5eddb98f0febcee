#ifndef SITELOGINSTORE_H
#define SITELOGINSTORE_H

#include <QString>
#include <QStringList>

// Per-site logins: four parallel lists kept in the small store "KestruneSBase".
// Entry i of every list belongs to the same site; passwords are kept scrambled.
class SiteLoginStore
{
public:
    void load();
    void save();
    void clearAll();

    // Pads the user, password and cookie lists to the site list's length, so
    // that a store damaged by hand still serves every site it names.
    void padToSites();

    // Index of the first site that matches the host of the given URL, or -1.
    int indexOfUrl(const QString &url) const;

    // The site as stored: the URL's host without a leading "www.", or the text
    // as typed when it has no host.
    static QString normalizedSite(const QString &text);

    // Guarded reads: an entry missing from a shorter list reads as "".
    QString siteAt(int index) const;
    QString userAt(int index) const;
    QString passwordAt(int index) const;
    QString cookieAt(int index) const;
    void setCookieAt(int index, const QString &cookie);

    QStringList sites;
    QStringList users;
    QStringList passwords;
    QStringList cookies;

private:
    // The form a site is compared in: a host, lower case, without "www.".
    static QString matchKey(const QString &site);
};

#endif
