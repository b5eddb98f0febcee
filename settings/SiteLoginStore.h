#ifndef SITELOGINSTORE_H
#define SITELOGINSTORE_H

#include <QString>
#include <QStringList>
#include <QUrl>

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

    // Index of the first site whose login covers the URL (see
    // SiteLoginScope), or -1.
    int indexOfUrl(const QString &url) const;
    // Whether a download from url may keep its own cookie in entry index.
    bool maySaveCookieAt(int index, const QString &url) const;

    // The site as stored: for a URL its scheme, its host without a leading
    // "www." and a port other than the scheme's usual one; text without a
    // host as typed.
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
    static QUrl downloadUrl(const QString &url);
};

#endif
