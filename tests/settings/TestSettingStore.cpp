/*
 * Qt Test cases for how Setting stores and restores its preferences and how the dialog behaves
 * around them. runFirstRunUpgrade replays the main window's first-run steps. firstRunFile and
 * editedFile give the expected and edited contents for all 72 keys, and fileContents reads the
 * store back as strings through QSettings. The tests cover first-run defaults, a full round trip,
 * missing and truncated files, out-of-range values, Cancel versus OK, browser switches written at
 * once, the ignore-list file, layout direction and the folder chooser. Before each test, init
 * unsets XDG_CURRENT_DESKTOP and clears the stores, so every test starts with no file.
 */
#include "SettingTestSupport.h"

#include "settings/Setting.h"
#include "ui_Setting.h"

#include <QFileDialog>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTimer>

using namespace SettingTestSupport;

namespace {
// The agent the first-run steps write. The truncated-file test expects firefox29 instead once
// userAgent is lost.
const QString chrome52 = QStringLiteral(
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_11_6) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/52.0.2743.116 Safari/537.36");
const QString firefox29 = QStringLiteral(
    "Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0");
const QString downloadFolder = QStringLiteral("/srv/downloads");

// What the main window does with a preferences file that has never been written.
void runFirstRunUpgrade(Setting &setting)
{
    // Defaults are applied first and then overridden field by field. The later steps then save and
    // load, so the widgets show exactly what was written. firstTime is set to 22, the value the
    // truncated-file test expects to survive.
    setting.setDefaults();
    setting.ui->savefilesto->setText(downloadFolder);
    setting.ui->firstTime->setValue(22);
    setting.ui->chooseLanguage->setCurrentIndex(5);
    setting.ui->userAgent->setText(chrome52);
    // The integration group is checked before its browser boxes. safari and ebi are not set here,
    // yet firstRunFile expects them true.
    setting.ui->groupBox_8->setChecked(true);
    setting.ui->firefox->setChecked(true);
    setting.ui->chrome->setChecked(true);
    setting.ui->opera->setChecked(true);
    setting.ui->ie->setChecked(true);
    setting.saveSettings();
    setting.loadSettings();
}

// Values are in the form fileContents returns them, with booleans as "true" or "false" and numbers
// as decimal text. The map must hold exactly the keys a first run writes.
QMap<QString, QString> firstRunFile()
{
    const QString t = QStringLiteral("true");
    const QString f = QStringLiteral("false");
    return {
        {"scdoc", t}, {"iconWidget", f}, {"mtti", f}, {"cwdf", t}, {"ctti", t}, {"snocod", t}, {"snoe", t},
        {"shwstdd", t}, {"sdcd", t}, {"mtotrayonstup", f}, {"checkUpdate", t}, {"overwrite", f},
        {"rename", t}, {"skip", f}, {"exitDownManager", f}, {"execCommand", ""}, {"maxsegs", "3"},
        {"timeout", "6"}, {"retryeach", "1"}, {"maxretries", "7"}, {"maxconcurr", "5"}, {"maxSpeed", "0"},
        {"remcomdown", t}, {"remcancdown", t}, {"userAgent", chrome52}, {"maxsegsB", "2"},
        {"maxconcurrB", "3"}, {"altRowColors", t}, {"noColorGrad", f}, {"chooseStyle", "0"},
        {"chooseLanguage", "5"}, {"currentLanguage", "English"}, {"timeOut", "2"}, {"firstTime", "22"},
        {"no_proxy", f}, {"use_s_proxy", t}, {"man_proxy", f}, {"proxy_addr", ""}, {"port_num", "0"},
        {"username", ""}, {"pwd", ""}, {"proxyType", "0"}, {"startSched", f}, {"daily", t}, {"once", f},
        {"startTime", "00:00:00"}, {"startTimeDate", "Sat Nov 10 00:00:00 2012"}, {"sunday", f},
        {"monday", f}, {"tuesday", f}, {"wednesday", f}, {"thursday", f}, {"friday", f}, {"saturday", f},
        {"stopSched", f}, {"stopTime", "00:00:00"}, {"exitDownMan", f}, {"shutDownCompS", f},
        {"maxconcurrS", "1"}, {"queueBox", "0"}, {"monCilpboard", t}, {"autoStartGrabber", t},
        {"firefox", t}, {"chrome", t}, {"opera", t}, {"ie", t}, {"safari", t}, {"ebi", t},
        {"ignoreFileTypeList", ""}, {"savefilesto", downloadFolder}, {"AllDownSamDir", f}, {"CategDown", t},
    };
}

// Every key with a value that differs from the first-run file.
QVariantMap editedFile()
{
    // Values are QVariants, compared after toString against what saveSettings writes back.
    return {
        {"scdoc", false}, {"iconWidget", true}, {"mtti", true}, {"cwdf", false}, {"ctti", false},
        {"snocod", false}, {"snoe", false}, {"shwstdd", false}, {"sdcd", false}, {"mtotrayonstup", true},
        {"checkUpdate", false}, {"overwrite", false}, {"rename", false}, {"skip", true},
        {"exitDownManager", true}, {"execCommand", "notify-send done"}, {"maxsegs", 4}, {"timeout", 2},
        {"retryeach", 4}, {"maxretries", 9}, {"maxconcurr", 17}, {"maxSpeed", 480}, {"remcomdown", false},
        {"remcancdown", false}, {"userAgent", "agent/1.0"}, {"maxsegsB", 1}, {"maxconcurrB", 9},
        {"altRowColors", false}, {"noColorGrad", true}, {"chooseStyle", 6}, {"chooseLanguage", 8},
        {"currentLanguage", QStringLiteral("Français")}, {"timeOut", 5}, {"firstTime", 22},
        {"no_proxy", false}, {"use_s_proxy", false}, {"man_proxy", true}, {"proxy_addr", "proxy.invalid"},
        {"port_num", 65535}, {"username", "proxyuser"}, {"pwd", "pr0xy pass"}, {"proxyType", 2},
        {"startSched", true}, {"daily", false}, {"once", true}, {"startTime", "07:45:00"},
        {"startTimeDate", "Wed Mar 4 21:30:00 2026"}, {"sunday", true}, {"monday", false}, {"tuesday", true},
        {"wednesday", false}, {"thursday", true}, {"friday", false}, {"saturday", true}, {"stopSched", true},
        {"stopTime", "23:15:00"}, {"exitDownMan", true}, {"shutDownCompS", true}, {"maxconcurrS", 12},
        {"queueBox", 1}, {"monCilpboard", false}, {"autoStartGrabber", false}, {"firefox", false},
        {"chrome", true}, {"opera", false}, {"ie", true}, {"safari", false}, {"ebi", true},
        {"ignoreFileTypeList", "pdf exe"}, {"savefilesto", "/data/incoming"}, {"AllDownSamDir", true},
        {"CategDown", false},
    };
}

// Opens the QSettings scope these tests expect Setting to write, and flattens every key to its
// string form.
QMap<QString, QString> fileContents()
{
    QSettings store(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    QMap<QString, QString> contents;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys)
        contents.insert(key, store.value(key).toString());
    return contents;
}
}

class TestSettingStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstRunFileHoldsTheExpectedKeys();
    void chooseStyleDefaultsOnlyUnderKde_data();
    void chooseStyleDefaultsOnlyUnderKde();
    void saveAndLoadRoundTripEveryKey();
    void missingFileLoadsEmptyValuesAndFormChoices();
    void fileCutShortGivesLostKeysTheirFirstRunValues();
    void outOfRangeStoredValues_data();
    void outOfRangeStoredValues();

    void closingWithoutOkDiscardsEdits_data();
    void closingWithoutOkDiscardsEdits();
    void okSavesEditsAndAppliesThem();
    void browserSwitchIsWrittenWhenToggled();
    void integrationGroupSwitchesBrowsersAndCancelRestoresThem();
    void ignoreListIsNormalisedAndWrittenBesideTheStores();
    void languageDecidesLayoutDirection_data();
    void languageDecidesLayoutDirection();
    void smallSlotsEmitTheirSignals();
    void directoryChooser_data();
    void directoryChooser();
};

// A full file is written with ctti off and a proxy username set. Loading it intact must not create
// a .damaged copy. The file is then cut to half its length. On the next load, keys lost in the cut
// take first-run values, keys still present keep their stored values, and the cut bytes are copied
// aside.
void TestSettingStore::fileCutShortGivesLostKeysTheirFirstRunValues()
{
    {
        Setting setting(nullptr);
        runFirstRunUpgrade(setting);
        setting.ui->ctti->setChecked(false);
        setting.ui->username->setText(QStringLiteral("proxyuser"));
        setting.saveSettings();
    }
    const QString damagedCopy = preferencesPath() + QStringLiteral(".damaged");
    {
        // A whole file is not copied aside.
        Setting setting(nullptr);
        QVERIFY(!QFileInfo::exists(damagedCopy));
    }

    // Half of the file, cut in the middle of a line: the keys come sorted,
    // so the schema key stays and the later ones are lost.
    QFile file(preferencesPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Keeping the first half by byte count lands in the middle of a line, which is the damage
    // under test.
    const QByteArray cut = file.readAll().left(int(file.size() / 2));
    file.close();
    // Guards the premise: the cut must keep firstTime and drop both remcomdown and username.
    // Otherwise the checks below would test nothing.
    QVERIFY(cut.contains("firstTime=22") && !cut.contains("remcomdown") && !cut.contains("username"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cut);
    file.close();

    Setting setting(nullptr);
    QVERIFY(setting.ui->remcomdown->isChecked());
    QVERIFY(setting.ui->remcancdown->isChecked());
    QVERIFY(setting.ui->shwstdd->isChecked());
    QCOMPARE(setting.ui->maxconcurr->value(), 5);
    // A lost userAgent is expected to become firefox29, not the chrome52 that was saved.
    QCOMPARE(setting.ui->userAgent->text(), firefox29);
    // Kept as stored, and a lost key without a first-run value stays empty.
    QVERIFY(!setting.ui->ctti->isChecked());
    QCOMPARE(setting.ui->username->text(), QString());
    QCOMPARE(setting.ui->firstTime->value(), 22);

    QFile copy(damagedCopy);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), cut);
    // The copy must be readable by neither the group nor others. An empty Permissions value means
    // neither bit is set.
    QCOMPARE(copy.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    setting.saveSettings();
    // Saving after the recovery writes the restored first-run value back to the file.
    QCOMPARE(storedPreference(QStringLiteral("remcomdown")).toString(), QStringLiteral("true"));
}

void TestSettingStore::init()
{
    // The desktop variable decides the chooseStyle default, so it is removed to keep the tests
    // independent of the machine.
    qunsetenv("XDG_CURRENT_DESKTOP");
    clearStores();
}

// Before the first-run steps, firstTime is 0. Afterwards the store must hold exactly the expected
// keys, with matching values. Comparing key lists first reports a missing or extra key before any
// value mismatch.
void TestSettingStore::firstRunFileHoldsTheExpectedKeys()
{
    Setting setting;
    QCOMPARE(setting.ui->firstTime->value(), 0);
    runFirstRunUpgrade(setting);

    const QMap<QString, QString> expected = firstRunFile();
    QCOMPARE(expected.size(), 72);
    const QMap<QString, QString> actual = fileContents();
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value(),
                 qPrintable(it.key() + ": " + actual.value(it.key()) + " != " + it.value()));
    QCOMPARE(setting.currentLanguage, QStringLiteral("English"));
    QVERIFY(QFile::exists(preferencesPath()));
}

void TestSettingStore::chooseStyleDefaultsOnlyUnderKde_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<int>("style");
    // Only the exact string "KDE" selects style 3. A different case, or a colon-separated list
    // starting with KDE, gives the default 0.
    QTest::newRow("KDE") << QByteArray("KDE") << 3;
    QTest::newRow("lower case") << QByteArray("kde") << 0;
    QTest::newRow("with more") << QByteArray("KDE:Plasma") << 0;
    QTest::newRow("other desktop") << QByteArray("GNOME") << 0;
}

void TestSettingStore::chooseStyleDefaultsOnlyUnderKde()
{
    QFETCH(QByteArray, desktop);
    QFETCH(int, style);
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    Setting setting;
    runFirstRunUpgrade(setting);
    QCOMPARE(storedPreference("chooseStyle").toInt(), style);
}

// After loading, combo indexes map to item text: maxsegs 4 shows "16", maxretries 9 shows "1000"
// and timeOut 5 shows "60 seconds". once selects stackedWidget_2 page 0, and man_proxy enables the
// proxy group. The store is cleared before saving, so the file holds only what saveSettings
// writes. It must contain 72 entries, each equal to the edited value as a string.
void TestSettingStore::saveAndLoadRoundTripEveryKey()
{
    const QVariantMap edited = editedFile();
    QCOMPARE(edited.size(), 72);
    writePreferences(edited);

    Setting setting;
    QCOMPARE(setting.ui->maxsegs->currentText(), QStringLiteral("16"));
    QCOMPARE(setting.ui->maxretries->currentText(), QStringLiteral("1000"));
    QCOMPARE(setting.ui->timeOut->currentText(), QStringLiteral("60 seconds"));
    QCOMPARE(setting.ui->stackedWidget_2->currentIndex(), 0);
    QVERIFY(setting.ui->groupBox_5->isEnabled());
    QCOMPARE(setting.currentLanguage, QStringLiteral("Français"));

    clearStores();
    setting.saveSettings();
    const QMap<QString, QString> actual = fileContents();
    QCOMPARE(actual.size(), 72);
    for (auto it = edited.cbegin(); it != edited.cend(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value().toString(),
                 qPrintable(it.key() + ": " + actual.value(it.key()) + " != " + it.value().toString()));
}

// With no file, every check box loads unchecked. The radio buttons Rename, no_proxy, daily and
// CategDown keep the choice made in the form. Spin boxes sit at 1, maxSpeed shows its "Unlimited"
// text at 0, and the start date comes from the form. firstTime and timeout stay hidden, and the
// proxy group stays disabled.
void TestSettingStore::missingFileLoadsEmptyValuesAndFormChoices()
{
    Setting setting;
    Ui::Setting *ui = setting.ui;
    for (QAbstractButton *box : {static_cast<QAbstractButton *>(ui->scdoc), static_cast<QAbstractButton *>(ui->mtti),
                                 static_cast<QAbstractButton *>(ui->remcomdown),
                                 static_cast<QAbstractButton *>(ui->firefox)})
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QVERIFY(!ui->groupBox_8->isChecked());
    QVERIFY(!ui->startSched->isChecked());
    for (QAbstractButton *kept : {static_cast<QAbstractButton *>(ui->Rename),
                                  static_cast<QAbstractButton *>(ui->no_proxy),
                                  static_cast<QAbstractButton *>(ui->daily),
                                  static_cast<QAbstractButton *>(ui->CategDown)})
        QVERIFY2(kept->isChecked(), qPrintable(kept->objectName()));
    QCOMPARE(ui->maxsegs->currentIndex(), 0);
    QCOMPARE(ui->chooseLanguage->currentIndex(), 0);
    QCOMPARE(ui->maxconcurr->value(), 1);
    QCOMPARE(ui->maxconcurrB->value(), 1);
    QCOMPARE(ui->maxconcurrS->value(), 1);
    QCOMPARE(ui->maxSpeed->text(), QStringLiteral("Unlimited"));
    QCOMPARE(ui->userAgent->text(), QString());
    QCOMPARE(ui->startTimeDate->dateTime(), QDateTime(QDate(2012, 11, 10), QTime(0, 0)));
    QCOMPARE(ui->firstTime->value(), 0);
    QVERIFY(!ui->firstTime->isVisibleTo(&setting));
    QVERIFY(!ui->timeout->isVisibleTo(&setting));
    QVERIFY(!ui->groupBox_5->isEnabled());
}

// Each row stores a value outside its widget's range and gives the text the widget must show
// instead. Spin boxes clamp to their maximum, so 99 shows 40 and 100000 shows 6000 KB/s. A
// non-numeric retries value shows "1".
void TestSettingStore::outOfRangeStoredValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("segments index past the items") << "maxsegs" << QVariant(9) << "8";
    QTest::newRow("negative retry index") << "retryeach" << QVariant(-2) << "1 minute";
    QTest::newRow("language index past the items") << "chooseLanguage" << QVariant(40) << "English";
    QTest::newRow("notification index past the items") << "timeOut" << QVariant(6) << "10 seconds";
    QTest::newRow("proxy type past the items") << "proxyType" << QVariant(3) << "HTTP/HTTPS";
    QTest::newRow("retries not a number") << "maxretries" << QVariant("many") << "1";
    QTest::newRow("concurrency above the range") << "maxconcurr" << QVariant(99) << "40";
    QTest::newRow("speed above the range") << "maxSpeed" << QVariant(100000) << "6000 KB/s";
}

void TestSettingStore::outOfRangeStoredValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    writePreferences({{key, stored}});
    Setting setting;
    // Relies on each widget's objectName matching its preference key.
    QWidget *widget = setting.findChild<QWidget *>(key);
    QVERIFY(widget);
    if (auto *box = qobject_cast<QComboBox *>(widget))
        QCOMPARE(box->currentText(), shown);
    else
        QCOMPARE(qobject_cast<QSpinBox *>(widget)->text(), shown);
}

void TestSettingStore::closingWithoutOkDiscardsEdits_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("window close") << "close";
    QTest::newRow("Escape key") << "escape";
}

// Each way of closing without OK must put the widgets back to the stored values. A later
// saveSettings must then write the stored value, not the abandoned edit.
void TestSettingStore::closingWithoutOkDiscardsEdits()
{
    QFETCH(QString, how);
    writePreferences({{"maxconcurr", 4}, {"userAgent", "stored agent"}, {"firstTime", 22}});
    Setting setting;
    setting.show();
    // Waiting for exposure lets the mouse click and the Escape key reach the shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&setting));

    setting.ui->maxconcurr->setValue(12);
    setting.ui->userAgent->setText(QStringLiteral("edited agent"));
    QCOMPARE(setting.ui->maxconcurr->value(), 12);

    if (how == QLatin1String("cancel"))
        QTest::mouseClick(setting.ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        setting.close();
    else
        QTest::keyClick(&setting, Qt::Key_Escape);

    // Polled, because the dialog may be hidden only after queued events are processed.
    QTRY_VERIFY(!setting.isVisible());
    QCOMPARE(setting.ui->maxconcurr->value(), 4);
    QCOMPARE(setting.ui->userAgent->text(), QStringLiteral("stored agent"));
    // A later save from elsewhere (the language menu) must not persist the edit.
    setting.saveSettings();
    QCOMPARE(storedPreference("maxconcurr").toInt(), 4);
}

// OK hides the dialog, emits applySettings once and writes the edits. saveQueueChanges is not
// emitted, since the queue page was never prepared. Checking Overwrite must store rename as false.
void TestSettingStore::okSavesEditsAndAppliesThem()
{
    Setting setting;
    QSignalSpy applied(&setting, &Setting::applySettings);
    QSignalSpy queueSaved(&setting, &Setting::saveQueueChanges);
    setting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setting));
    setting.ui->maxconcurr->setValue(9);
    setting.ui->Overwrite->setChecked(true);

    QTest::mouseClick(setting.ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);

    QVERIFY(!setting.isVisible());
    QCOMPARE(applied.count(), 1);
    QCOMPARE(queueSaved.count(), 0);
    QCOMPARE(storedPreference("maxconcurr").toInt(), 9);
    QCOMPARE(storedPreference("overwrite").toString(), QStringLiteral("true"));
    QCOMPARE(storedPreference("rename").toString(), QStringLiteral("false"));
    QCOMPARE(setting.ui->maxconcurr->value(), 9);
}

// Browser boxes write their key as soon as they toggle, whether by the widget or by calling
// on_ie_toggled directly. safari writes nothing, so its key stays absent. Cancel does not undo a
// value already written.
void TestSettingStore::browserSwitchIsWrittenWhenToggled()
{
    writePreferences({{"firefox", true}, {"chrome", true}, {"ebi", true}, {"firstTime", 22}});
    Setting setting;
    setting.show();

    setting.ui->firefox->setChecked(false);
    QCOMPARE(storedPreference("firefox").toString(), QStringLiteral("false"));
    QCOMPARE(storedPreference("chrome").toString(), QStringLiteral("true"));
    setting.ui->opera->setChecked(true);
    QCOMPARE(storedPreference("opera").toString(), QStringLiteral("true"));
    setting.on_ie_toggled(true);
    QCOMPARE(storedPreference("ie").toString(), QStringLiteral("true"));
    setting.ui->safari->setChecked(true);
    QVERIFY(!storedPreference("safari").isValid());

    setting.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!setting.ui->firefox->isChecked());
    QCOMPARE(storedPreference("firefox").toString(), QStringLiteral("false"));
}

// Unchecking the integration group writes false for four browsers and unchecks safari. Cancel
// re-checks the group and all five boxes, writes the four keys back as true, and leaves ie and
// safari disabled.
void TestSettingStore::integrationGroupSwitchesBrowsersAndCancelRestoresThem()
{
    writePreferences({{"firefox", true}, {"chrome", false}, {"opera", true}, {"ie", true}, {"ebi", true}});
    Setting setting;
    setting.show();

    setting.ui->groupBox_8->setChecked(false);
    for (const char *key : {"firefox", "chrome", "opera", "ie"})
        QCOMPARE(storedPreference(QString::fromLatin1(key)).toString(), QStringLiteral("false"));
    QVERIFY(!setting.ui->safari->isChecked());

    setting.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(setting.ui->groupBox_8->isChecked());
    for (QCheckBox *box : {setting.ui->firefox, setting.ui->chrome, setting.ui->opera, setting.ui->ie,
                           setting.ui->safari})
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    for (const char *key : {"firefox", "chrome", "opera", "ie"})
        QCOMPARE(storedPreference(QString::fromLatin1(key)).toString(), QStringLiteral("true"));
    QVERIFY(!setting.ui->ie->isEnabled());
    QVERIFY(!setting.ui->safari->isEnabled());
}

// OK collapses runs of spaces and newlines into single spaces, for example "   pdf\n exe    iso
// \n" becomes "pdf exe iso". The result goes into the preference, and its Latin-1 bytes go into a
// separate file under the config directory.
void TestSettingStore::ignoreListIsNormalisedAndWrittenBesideTheStores()
{
    Setting setting;
    setting.ui->ignoreFileTypeList->setPlainText(QStringLiteral("   pdf\n exe    iso  \n"));
    setting.ui->buttonBox->button(QDialogButtonBox::Ok)->click();

    const QString expected = QStringLiteral("pdf exe iso");
    QCOMPARE(setting.ui->ignoreFileTypeList->toPlainText(), expected);
    QCOMPARE(storedPreference("ignoreFileTypeList").toString(), expected);
    QCOMPARE(Setting::ignoreFileListPath(), configDir() + QStringLiteral("/KestRune/Settings/ignoreFileList"));
    QFile file(Setting::ignoreFileListPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected.toLatin1());
}

void TestSettingStore::languageDecidesLayoutDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    // Persian and Arabic names turn the dialog right-to-left. English or no stored language keeps
    // it left-to-right. In every case the page list stays left-to-right.
    QTest::newRow("Persian") << QStringLiteral("فارسی") << true;
    QTest::newRow("Arabic") << QStringLiteral("العربية") << true;
    QTest::newRow("English") << QStringLiteral("English") << false;
    QTest::newRow("none") << QString() << false;
}

void TestSettingStore::languageDecidesLayoutDirection()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    writePreferences({{"currentLanguage", language}});
    Setting setting;
    QCOMPARE(setting.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(setting.ui->listWidget->layoutDirection(), Qt::LeftToRight);
}

// The two buttons each emit their signal once. The once and daily radios switch stackedWidget_2
// between pages 0 and 1. The proxy radios enable and disable groupBox_5, and AllDownSamDir and
// CategDown disable and enable the category box.
void TestSettingStore::smallSlotsEmitTheirSignals()
{
    Setting setting;
    QSignalSpy cleared(&setting, &Setting::clearHistory);
    QSignalSpy integration(&setting, &Setting::showBrowserIntegrationDialog);
    setting.ui->pushButton->click();
    setting.ui->browserIntegrationButton->click();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(integration.count(), 1);

    setting.ui->once->setChecked(true);
    QCOMPARE(setting.ui->stackedWidget_2->currentIndex(), 0);
    setting.ui->daily->setChecked(true);
    QCOMPARE(setting.ui->stackedWidget_2->currentIndex(), 1);

    setting.ui->man_proxy->setChecked(true);
    QVERIFY(setting.ui->groupBox_5->isEnabled());
    setting.ui->no_proxy->setChecked(true);
    QVERIFY(!setting.ui->groupBox_5->isEnabled());
    setting.ui->AllDownSamDir->setChecked(true);
    QVERIFY(!setting.ui->categoryBox->isEnabled());
    setting.ui->CategDown->setChecked(true);
    QVERIFY(setting.ui->categoryBox->isEnabled());
}

void TestSettingStore::directoryChooser_data()
{
    QTest::addColumn<bool>("startsInField");
    QTest::addColumn<bool>("accept");
    QTest::newRow("writable folder chosen") << true << true;
    QTest::newRow("chooser cancelled") << true << false;
    QTest::newRow("field without a folder opens home") << false << false;
}

// The browse button opens a modal folder chooser that blocks until it closes. A 10 ms timer
// therefore runs the answer from inside that modal loop. It records the folder the chooser opened
// on, then accepts a new folder or rejects. If the typed folder does not exist, the chooser opens
// on the home folder. The field changes only when a folder is accepted.
void TestSettingStore::directoryChooser()
{
    QFETCH(bool, startsInField);
    QFETCH(bool, accept);
    QTemporaryDir current;
    QTemporaryDir chosen;
    const QString typed = startsInField ? current.path() : current.path() + QStringLiteral("/missing");
    Setting setting;
    setting.show();
    setting.ui->savefilesto->setText(typed);

    QString openedOn;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // The timer may fire before the chooser is the active modal widget; those ticks are
        // ignored.
        if (!chooser)
            return;
        openedOn = chooser->directory().absolutePath();
        if (accept) {
            chooser->setDirectory(chosen.path());
            QMetaObject::invokeMethod(chooser, "accept");
        } else {
            chooser->reject();
        }
    });
    answer.start(10);
    setting.ui->filebrowse->click();
    // Stopped once the click returns, so no later tick acts on another dialog.
    answer.stop();

    QCOMPARE(openedOn, startsInField ? current.path() : QDir::homePath());
    QCOMPARE(setting.ui->savefilesto->text(), accept ? chosen.path() : typed);
}

KESTRUNE_SETTINGS_TEST_MAIN(TestSettingStore)
#include "TestSettingStore.moc"
