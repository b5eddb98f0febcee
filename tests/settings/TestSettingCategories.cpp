/*
 * Tests the dialog's six category lists. On first start they are filled from defaults and stored
 * in a native user-scope store. An existing store is merged with the defaults. On the Categories
 * page, a combo box picks a list and a text editor shows it as blank-separated words, writing each
 * edit back into setting.categories. Cancel restores the lists and OK stores them; init clears the
 * stores before every test, so each test starts like a first start.
 */
#include "SettingTestSupport.h"

#include "ui_Setting.h"

using namespace SettingTestSupport;

namespace {
// Row of the Categories page in the page list.
const int categoriesPage = 8;
// Position of Audio among the category combo items Compressed, Applications, Documents, Videos,
// Audio, Images.
const int audioIndex = 4;

// This default list holds gz twice. Reading the editor text back keeps only the first occurrence,
// so after the page is opened the list loses its last entry.
const QStringList defaultCompressed = {"rar", "zip", "tar", "gz", "7z", "bz2", "iso", "nrg", "uif", "gz"};
const QStringList defaultApps = {"exe", "rpm", "deb", "dmg", "jar", "jad", "bin", "apk", "run", "msi", "pkg"};
const QStringList defaultDocs = {"ppt", "pptx", "pdf", "doc", "docx", "odf", "txt", "rtf", "xml", "html", "odt"};
const QStringList defaultVideos = {"mkv", "avi", "mp4", "flv", "WebM", "mov", "wmv", "3gp", "mpg", "mpeg"};
const QStringList defaultAudio = {"mp3", "wav", "ogg", "mp4a", "wma"};
const QStringList defaultImages = {"png", "jpeg", "jpg", "xpm", "gif", "tiff", "bmp"};

// Reads one list from the same native user-scope store the dialog uses; a missing key gives an
// empty list.
QStringList storedCategory(const QString &key)
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KestRune/Settings"),
                          QStringLiteral("Categories"));
    return store.value(key).toStringList();
}
}

class TestSettingCategories : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstStartStoresTheDefaultLists();
    void emptyCompressedListAppendsDefaultsToEveryList();
    void openingThePageShowsTheListAndReadsItBack();
    void typedTextBecomesTheList_data();
    void typedTextBecomesTheList();
    void switchingCategoryKeepsEarlierEdits();
    void cancelRestoresAndOkStoresTheLists();
    void folderModeEnablesTheEditor();
};

void TestSettingCategories::init()
{
    clearStores();
}

void TestSettingCategories::firstStartStoresTheDefaultLists()
{
    Setting setting;
    const Categories &lists = setting.categories;
    QCOMPARE(lists.compressed, defaultCompressed);
    QCOMPARE(lists.apps, defaultApps);
    QCOMPARE(lists.docs, defaultDocs);
    QCOMPARE(lists.videos, defaultVideos);
    QCOMPARE(lists.audio, defaultAudio);
    QCOMPARE(lists.images, defaultImages);
    QCOMPARE(storedCategory("compressed"), defaultCompressed);
    QCOMPARE(storedCategory("images"), defaultImages);
}

// The store holds only apps, so the compressed list is empty. Then every list gets its defaults
// appended, and apps keeps its own entry in front.
void TestSettingCategories::emptyCompressedListAppendsDefaultsToEveryList()
{
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KestRune/Settings"),
                        QStringLiteral("Categories"));
        store.setValue(QStringLiteral("apps"), QStringList{"appimage"});
        // Synced, so the value is stored before the dialog reads it.
        store.sync();
    }
    Setting setting;
    QCOMPARE(setting.categories.apps, QStringList{"appimage"} + defaultApps);
    QCOMPARE(storedCategory("apps"), QStringList{"appimage"} + defaultApps);
    QCOMPARE(storedCategory("compressed"), defaultCompressed);
}

void TestSettingCategories::openingThePageShowsTheListAndReadsItBack()
{
    Setting setting;
    setting.ui->listWidget->setCurrentRow(categoriesPage);

    QCOMPARE(setting.ui->chooseCategory->currentIndex(), 0);
    // The editor shows the list joined by blanks with one trailing blank. Filling it also reads it
    // back into the list, so the second gz is dropped.
    QCOMPARE(setting.ui->categoriesList->toPlainText(), defaultCompressed.join(' ') + ' ');
    QStringList once = defaultCompressed;
    once.removeLast();
    QCOMPARE(setting.categories.compressed, once);
}

void TestSettingCategories::typedTextBecomesTheList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("audio");
    // Runs of blanks separate words, a repeat keeps its first place, a line break is not a
    // separator, blanks alone give an empty list, and empty text leaves the list as it was.
    QTest::newRow("two blanks") << "mp3  ogg" << QStringList{"mp3", "ogg"};
    QTest::newRow("repeat keeps the first") << "ogg mp3 ogg" << QStringList{"ogg", "mp3"};
    QTest::newRow("line break joins") << "mp3\nogg wav" << QStringList{"mp3\nogg", "wav"};
    QTest::newRow("only blanks") << "   " << QStringList();
    QTest::newRow("empty leaves the list") << "" << defaultAudio;
}

void TestSettingCategories::typedTextBecomesTheList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, audio);
    Setting setting;
    setting.ui->listWidget->setCurrentRow(categoriesPage);
    setting.ui->chooseCategory->setCurrentIndex(audioIndex);
    QCOMPARE(setting.ui->categoriesList->toPlainText(), defaultAudio.join(' ') + ' ');

    setting.ui->categoriesList->setPlainText(text);
    // An edit changes only the chosen category; the other lists keep their defaults.
    QCOMPARE(setting.categories.audio, audio);
    QCOMPARE(setting.categories.videos, defaultVideos);
}

void TestSettingCategories::switchingCategoryKeepsEarlierEdits()
{
    Setting setting;
    setting.ui->listWidget->setCurrentRow(categoriesPage);
    // Item 3 is Videos.
    setting.ui->chooseCategory->setCurrentIndex(3);
    setting.ui->categoriesList->setPlainText(QStringLiteral("mkv webm"));
    setting.ui->chooseCategory->setCurrentIndex(audioIndex);

    QCOMPARE(setting.ui->categoriesList->toPlainText(), defaultAudio.join(' ') + ' ');
    // Edits survive the switch, and webm keeps the case it was typed in.
    QCOMPARE(setting.categories.videos, (QStringList{"mkv", "webm"}));
}

void TestSettingCategories::cancelRestoresAndOkStoresTheLists()
{
    Setting setting;
    setting.show();
    setting.ui->listWidget->setCurrentRow(categoriesPage);
    setting.ui->chooseCategory->setCurrentIndex(5);
    setting.ui->categoriesList->setPlainText(QStringLiteral("webp"));
    QCOMPARE(setting.categories.images, QStringList{"webp"});

    // Cancel puts the lists back as they were before the dialog was shown.
    setting.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(setting.categories.images, defaultImages);

    // Opened again on the same page: the editor shows the restored list, so
    // typing on does not bring the cancelled edit back.
    setting.show();
    QCOMPARE(setting.ui->chooseCategory->currentIndex(), 5);
    QCOMPARE(setting.ui->categoriesList->toPlainText(), defaultImages.join(' ') + ' ');
    // Typing at the end of the shown text, after its trailing blank, adds svg to the restored
    // defaults.
    setting.ui->categoriesList->moveCursor(QTextCursor::End);
    setting.ui->categoriesList->insertPlainText(QStringLiteral("svg"));
    QCOMPARE(setting.categories.images, defaultImages + QStringList{"svg"});

    setting.ui->categoriesList->setPlainText(QStringLiteral("webp svg"));
    setting.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(storedCategory("images"), (QStringList{"webp", "svg"}));
    QCOMPARE(setting.categories.images, (QStringList{"webp", "svg"}));
}

void TestSettingCategories::folderModeEnablesTheEditor()
{
    // With these two preferences the category box starts disabled and follows the CategDown check
    // box.
    writePreferences({{"AllDownSamDir", true}, {"CategDown", false}});
    Setting setting;
    setting.ui->listWidget->setCurrentRow(categoriesPage);
    QVERIFY(!setting.ui->categoryBox->isEnabled());
    setting.ui->CategDown->setChecked(true);
    QVERIFY(setting.ui->categoryBox->isEnabled());
}

KESTRUNE_SETTINGS_TEST_MAIN(TestSettingCategories)
#include "TestSettingCategories.moc"
