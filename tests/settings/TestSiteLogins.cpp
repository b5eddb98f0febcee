/*
 * Exercises the settings dialog's site-login page together with the login store behind it. Helpers
 * seed and read the same native user-scope store that Setting loads and saves, so each test can
 * check what a dialog action leaves in memory, in the table and on disk. Logins live in four
 * parallel lists (sites, users, scrambled passwords, cookies) that every add, edit, remove, cancel
 * and load must keep the same length and row order. The lookup tests build a SiteLoginStore
 * directly, without a dialog.
 */
#include "SettingTestSupport.h"

#include "ui_AddSite.h"
#include "ui_Setting.h"

#include <QSignalSpy>

using namespace SettingTestSupport;

namespace {
// List row that the tests select to bring up the site-logins page, as opposed to row 0, which is
// used to leave it.
const int sitesPage = 7;

// Reads straight from the store rather than from Setting, so a test sees only what was really
// written out.
QStringList storedSiteList(const QString &key)
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KestRune/Settings"),
                          QStringLiteral("KestruneSBase"));
    return store.value(key).toStringList();
}

// Seeds the store before a Setting is built; sync() is needed so the constructor's load finds the
// values. The keys "small", "good" and "cook" hold users, scrambled passwords and cookies.
void writeSiteStore(const QStringList &sites, const QStringList &users, const QStringList &passwords,
                    const QStringList &cookies)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KestRune/Settings"),
                    QStringLiteral("KestruneSBase"));
    store.setValue(QStringLiteral("sites"), sites);
    store.setValue(QStringLiteral("small"), users);
    store.setValue(QStringLiteral("good"), passwords);
    store.setValue(QStringLiteral("cook"), cookies);
    store.sync();
}

// Goes through the real dialog flow: opening it, filling all four fields, then Add. Cookies
// default to empty, which is why the stored cookie then reads as "".
void addThroughDialog(Setting &setting, const QString &site, const QString &user, const QString &password,
                      const QString &cookies = QString())
{
    setting.ui->new_site->click();
    setting.addSite.ui->site->setText(site);
    setting.addSite.ui->username->setText(user);
    setting.addSite.ui->password->setText(password);
    setting.addSite.ui->cookies->setText(cookies);
    setting.addSite.ui->add->click();
}

// Expects every cell in the column to hold an item; an empty cell would be dereferenced as null.
QStringList tableColumn(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}
}

class TestSiteLogins : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void scramble_data();
    void scramble();
    void printableTextSurvivesTheRoundTrip();

    void addNormalisesTheSite_data();
    void addNormalisesTheSite();
    void addWithoutUserOrPasswordSendsAnonymous();
    void addWithoutSiteKeepsTheDialogOpen();
    void editReplacesTheChosenRow();
    void removeThenCancelBringsTheLoginBack();
    void okStoresTheLoginsAndThePageListsEachOnce();
    void storeWithMissingEntriesIsPaddedNotWiped();
    void lookupMatchesTheDownloadHost_data();
    void lookupMatchesTheDownloadHost();
};

void TestSiteLogins::init()
{
    // Each test starts from empty stores, so logins saved by one test cannot leak into the next.
    clearStores();
}

void TestSiteLogins::scramble_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("stored");
    // Printable ASCII 32..126 is shifted up by three and wraps around: '|' (124) plus 3 passes 126
    // and becomes ' ' (32). Characters outside that range are left unchanged.
    QTest::newRow("letters") << "abc" << "def";
    QTest::newRow("end of the printable range wraps") << "|}~" << " !\"";
    QTest::newRow("blank") << " " << "#";
    QTest::newRow("anonymous") << "anonymous" << "dqrq|prxv";
    QTest::newRow("non-ASCII passes unchanged") << QStringLiteral("pä€ß") << QStringLiteral("sä€ß");
    QTest::newRow("control characters pass unchanged") << QStringLiteral("a\tb") << QStringLiteral("d\te");
    QTest::newRow("NUL passes unchanged") << QString::fromLatin1("a\0b", 3) << QString::fromLatin1("d\0e", 3);
    QTest::newRow("empty") << "" << "";
}

void TestSiteLogins::scramble()
{
    QFETCH(QString, password);
    QFETCH(QString, stored);
    // Both directions are checked, so every row also proves that unscramble undoes scramble.
    QCOMPARE(Setting::scramblePassword(password), stored);
    QCOMPARE(Setting::unscramblePassword(stored), password);
}

void TestSiteLogins::printableTextSurvivesTheRoundTrip()
{
    QString printable;
    // Builds all 95 printable characters, so every position in the wrap-around shift is covered at
    // once.
    for (ushort code = 32; code <= 126; ++code)
        printable += QChar(code);
    const QString stored = Setting::scramblePassword(printable);
    // Only shows that the text changed, not how each character changed; the table above pins the
    // exact mapping.
    QVERIFY(stored != printable);
    QCOMPARE(Setting::unscramblePassword(stored), printable);
}

void TestSiteLogins::addNormalisesTheSite_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Scheme and port stay: a login goes only where it was written for.
    QTest::newRow("URL with www twice") << "http://www.www.example.com/files/" << "http://www.example.com";
    QTest::newRow("URL with port") << "https://files.example.org:8443/a.iso" << "https://files.example.org:8443";
    // Traced: the scheme and host are lower-cased, 443 is the default for https and is dropped,
    // and the path is cut off.
    QTest::newRow("usual port dropped") << "HTTPS://Example.org:443/" << "https://example.org";
    QTest::newRow("www inside the host stays") << "http://downloads.www.example.net/"
                                               << "http://downloads.www.example.net";
    // Without a scheme the text is not parsed as a URL, so it is stored exactly as typed.
    QTest::newRow("bare name kept as typed") << "www.example.com" << "www.example.com";
}

void TestSiteLogins::addNormalisesTheSite()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Setting setting;
    addThroughDialog(setting, typed, QStringLiteral("ann"), QStringLiteral("abc"));

    QCOMPARE(setting.siteLogins.sites, QStringList{stored});
    QCOMPARE(setting.siteLogins.users, QStringList{"ann"});
    // Passwords are kept scrambled in memory as well: "abc" becomes "def".
    QCOMPARE(setting.siteLogins.passwords, QStringList{"def"});
    QCOMPARE(setting.siteLogins.cookies, QStringList{""});
    QTableWidget *table = setting.ui->tableWidget_2;
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), stored);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("ann"));
    // The table masks the password with a fixed run of asterisks; the stored password is never
    // shown.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("*********"));
    // A successful Add also closes the dialog.
    QVERIFY(!setting.addSite.isVisible());
}

void TestSiteLogins::addWithoutUserOrPasswordSendsAnonymous()
{
    Setting setting;
    QSignalSpy sent(&setting.addSite, &AddSite::sendDetails);
    addThroughDialog(setting, QStringLiteral("http://example.com"), QString(), QString(), QStringLiteral("k=v"));
    QCOMPARE(sent.count(), 1);
    // Argument 1 of sendDetails carries the user and argument 2 the password; both fall back to
    // "anonymous" when left blank.
    QCOMPARE(sent.at(0).at(1).toString(), QStringLiteral("anonymous"));
    QCOMPARE(sent.at(0).at(2).toString(), QStringLiteral("anonymous"));
    QCOMPARE(Setting::unscramblePassword(setting.siteLogins.passwordAt(0)), QStringLiteral("anonymous"));
    QCOMPARE(setting.siteLogins.cookieAt(0), QStringLiteral("k=v"));
}

void TestSiteLogins::addWithoutSiteKeepsTheDialogOpen()
{
    Setting setting;
    QSignalSpy sent(&setting.addSite, &AddSite::sendDetails);
    setting.ui->new_site->click();
    setting.addSite.ui->site->clear();
    setting.addSite.ui->add->click();
    // An empty site blocks Add: no signal is sent and the dialog stays open until Cancel.
    QCOMPARE(sent.count(), 0);
    QVERIFY(setting.addSite.isVisible());
    setting.addSite.ui->cancel->click();
    QVERIFY(!setting.addSite.isVisible());
    QVERIFY(setting.siteLogins.sites.isEmpty());
}

void TestSiteLogins::editReplacesTheChosenRow()
{
    Setting setting;
    addThroughDialog(setting, QStringLiteral("http://one.example"), QStringLiteral("u1"), QStringLiteral("p1"));
    addThroughDialog(setting, QStringLiteral("http://two.example"), QStringLiteral("u2"), QStringLiteral("p2"));

    // The row is what counts here; any column of row 1 picks the second login.
    setting.ui->tableWidget_2->setCurrentCell(1, 1);
    setting.ui->edit_site->click();
    QCOMPARE(setting.addSite.ui->site->text(), QStringLiteral("http://two.example"));
    // Editing prefills only the site, so the user must type the credentials again.
    QVERIFY(setting.addSite.ui->username->text().isEmpty());
    QVERIFY(setting.addSite.ui->password->text().isEmpty());
    QVERIFY(setting.addSite.ui->cookies->text().isEmpty());
    setting.addSite.ui->username->setText(QStringLiteral("u3"));
    setting.addSite.ui->password->setText(QStringLiteral("p3"));
    setting.addSite.ui->add->click();

    // Edit replaces the login in place, leaving its position and site unchanged rather than
    // appending a new entry.
    QCOMPARE(setting.siteLogins.sites, (QStringList{"http://one.example", "http://two.example"}));
    QCOMPARE(setting.siteLogins.users, (QStringList{"u1", "u3"}));
    QCOMPARE(Setting::unscramblePassword(setting.siteLogins.passwordAt(1)), QStringLiteral("p3"));
    QCOMPARE(tableColumn(setting.ui->tableWidget_2, 1), (QStringList{"u1", "u3"}));

    // An edit whose row vanished (the lists were reloaded shorter) touches nothing.
    setting.addSite.editRow = 5;
    setting.addSiteDetails(QStringLiteral("x.example"), QStringLiteral("u"), QStringLiteral("p"), QString(), true);
    // Still two entries: a stale edit row is neither appended nor written out of range.
    QCOMPARE(setting.siteLogins.sites.size(), 2);
}

void TestSiteLogins::removeThenCancelBringsTheLoginBack()
{
    writeSiteStore({"a.example", "b.example"}, {"ua", "ub"}, {"dd", "ee"}, {"", "c=1"});
    Setting setting;
    setting.show();
    // The page has to be selected, with the dialog shown, for the table to hold the seeded rows
    // before removing.
    setting.ui->listWidget->setCurrentRow(sitesPage);

    setting.ui->tableWidget_2->setCurrentCell(1, 0);
    // Removal drops the row from all four lists together, including that login's cookie.
    setting.ui->remove_site->click();
    QCOMPARE(setting.siteLogins.sites, QStringList{"a.example"});
    QCOMPARE(setting.siteLogins.cookies, QStringList{""});
    QCOMPARE(setting.ui->tableWidget_2->rowCount(), 1);

    // With no current cell, Remove does nothing.
    setting.ui->tableWidget_2->setCurrentCell(-1, -1);
    setting.ui->remove_site->click();
    QCOMPARE(setting.siteLogins.sites.size(), 1);

    // Cancel brings back the lists as they were when the dialog was shown, cookies included.
    setting.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(setting.siteLogins.sites, (QStringList{"a.example", "b.example"}));
    QCOMPARE(setting.siteLogins.cookieAt(1), QStringLiteral("c=1"));

    // Opened again on the same page: every row is the login it shows, so
    // removing b.example removes that login and not another.
    setting.show();
    QCOMPARE(tableColumn(setting.ui->tableWidget_2, 0), setting.siteLogins.sites);
    setting.ui->tableWidget_2->setCurrentCell(1, 0);
    setting.ui->remove_site->click();
    QCOMPARE(setting.siteLogins.sites, QStringList{"a.example"});
}

void TestSiteLogins::okStoresTheLoginsAndThePageListsEachOnce()
{
    Setting setting;
    setting.show();
    addThroughDialog(setting, QStringLiteral("http://example.com/"), QStringLiteral("me"), QStringLiteral("abc"),
                     QStringLiteral("sid=1"));
    setting.ui->buttonBox->button(QDialogButtonBox::Ok)->click();

    // OK writes each list under its own key, with the password still scrambled ("abc" is stored as
    // "def").
    QCOMPARE(storedSiteList("sites"), QStringList{"http://example.com"});
    QCOMPARE(storedSiteList("small"), QStringList{"me"});
    QCOMPARE(storedSiteList("good"), QStringList{"def"});
    QCOMPARE(storedSiteList("cook"), QStringList{"sid=1"});

    setting.show();
    // Leaving and re-entering the page twice must not add duplicate rows to the table.
    for (int visit = 0; visit < 2; ++visit) {
        setting.ui->listWidget->setCurrentRow(0);
        setting.ui->listWidget->setCurrentRow(sitesPage);
    }
    QCOMPARE(tableColumn(setting.ui->tableWidget_2, 0), QStringList{"http://example.com"});
    QCOMPARE(setting.ui->tableWidget_2->item(0, 2)->text(), QStringLiteral("*********"));
}

void TestSiteLogins::storeWithMissingEntriesIsPaddedNotWiped()
{
    // The site list sets the length: three sites with two users, one password and two cookies.
    writeSiteStore({"a.example", "b.example", "c.example"}, {"ua", "ub"}, {"dd"}, {"x=1", "y=2"});
    Setting setting;
    QCOMPARE(setting.siteLogins.sites.size(), 3);
    // Shorter lists are padded with empty strings at the end, and the existing entries are kept.
    QCOMPARE(setting.siteLogins.cookies, (QStringList{"x=1", "y=2", ""}));
    QCOMPARE(setting.siteLogins.userAt(2), QString());
    QCOMPARE(setting.siteLogins.passwordAt(1), QString());
    // Reading past the end returns an empty string rather than failing.
    QCOMPARE(setting.siteLogins.cookieAt(7), QString());
    // The padded lists are already back in the store after construction, before any OK.
    QCOMPARE(storedSiteList("cook").size(), 3);

    setting.ui->listWidget->setCurrentRow(sitesPage);
    QCOMPARE(tableColumn(setting.ui->tableWidget_2, 1), (QStringList{"ua", "ub", ""}));
}

void TestSiteLogins::lookupMatchesTheDownloadHost_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("index");
    QTest::newRow("same host") << "https://example.com/file.zip" << 0;
    QTest::newRow("download host with www") << "http://www.example.com/file.zip" << 0;
    QTest::newRow("upper case host") << "http://EXAMPLE.com/a" << 0;
    QTest::newRow("site typed without scheme, with www") << "ftp://files.example.org/a" << 1;
    QTest::newRow("other host ending alike") << "http://notexample.com/a" << -1;
    // Matching is exact on the host: neither a suffix nor a sub-domain counts.
    QTest::newRow("sub-domain is another site") << "http://cdn.example.com/a" << -1;
    QTest::newRow("no host") << "file.zip" << -1;
}

void TestSiteLogins::lookupMatchesTheDownloadHost()
{
    QFETCH(QString, url);
    QFETCH(int, index);
    SiteLoginStore store;
    // "example.com" appears twice; the expected index 0 shows that the first matching entry wins.
    store.sites = QStringList{"example.com", "www.files.example.org", "example.com"};
    QCOMPARE(store.indexOfUrl(url), index);
}

KESTRUNE_SETTINGS_TEST_MAIN(TestSiteLogins)
#include "TestSiteLogins.moc"
