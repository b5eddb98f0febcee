/*
 * Builds the main window in-process after installing a pseudo-translation catalogue and checks
 * that behaviour tied to texts, such as filters, stored values, Qt's own buttons, dialog layouts
 * and the segment bar, still works under it. Every test builds its window through makeWindow,
 * which seeds the chosen language and installs the catalogue before the window is constructed.
 * init empties and reseeds the stores before each test, and cleanup removes the shared translator
 * and restores left-to-right so no test inherits another's language or direction. pseudo gives the
 * expected translated form of a marked English text.
 */
#include "WindowTestEnvironment.h"
#include "mainwindow/Translations.h"
#include "mainwindow/kestRune.h"
#include "settings/PreferenceChoices.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "dialogs/ElidedLabel.h"
#include "engine/DownloadThread.h"
#include "engine/FinishedDownloads.h"
#include "ui_BatchDownload.h"
#include "ui_DownInfoDialog.h"

#include <QDialogButtonBox>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QLibraryInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The main window built as start-up builds it after installing a catalogue.
// The catalogues linked here are pseudo-translations of every marked text
// ("File" becomes "⟦File⟧"), so whatever still works here works in any language.
class TestTranslatedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueSetsTextsAndDirection_data();
    void catalogueSetsTextsAndDirection();
    void treeFilterFollowsTranslatedNodes_data();
    void treeFilterFollowsTranslatedNodes();
    void choicesReadAsValuesStayUntranslated();
    void rightToLeftNotesAndLatinNames();
    void toolkitCatalogueFollowsTheChosenLanguage_data();
    void toolkitCatalogueFollowsTheChosenLanguage();
    void informationShowsTheReferrerMarkerTranslated();
    void batchTypesMatchTheirFilters();
    void segmentBarFollowsTheLayoutDirection_data();
    void segmentBarFollowsTheLayoutDirection();

private:
    std::unique_ptr<kestRune> makeWindow(const QString &language);
    static QString pseudo(const QString &text);

    std::unique_ptr<WindowTestEnvironment> environment;
    // One translator shared by all tests; it is installed by makeWindow and removed again in
    // cleanup.
    QTranslator translator;
};

void TestTranslatedWindow::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
}

void TestTranslatedWindow::init()
{
    environment->clearStores();
    environment->seedCurrentSchema();
}

void TestTranslatedWindow::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
    // A right-to-left catalogue can leave the whole application right to left, as
    // catalogueSetsTextsAndDirection checks, so it is reset for the next test.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QString TestTranslatedWindow::pseudo(const QString &text)
{
    // Expected text of a marked string once a pseudo catalogue has translated it.
    return QStringLiteral("\u27e6") + text + QStringLiteral("\u27e7");
}

std::unique_ptr<kestRune> TestTranslatedWindow::makeWindow(const QString &language)
{
    environment->seedPreferences({{QStringLiteral("currentLanguage"), language}});
    // Installing before the window is built lets every text set during construction come out
    // translated.
    Translations::install(translator, language);
    std::unique_ptr<kestRune> window(new kestRune);
    window->setLayoutDirection(Translations::layoutDirection(language));
    return window;
}

void TestTranslatedWindow::catalogueSetsTextsAndDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("translated");
    QTest::newRow("Arabic") << QStringLiteral("العربية") << true << true;
    QTest::newRow("Persian") << QStringLiteral("فارسی") << true << true;
    QTest::newRow("German") << QStringLiteral("Deutsch") << false << true;
    QTest::newRow("English") << QStringLiteral("English") << false << false;
    // A name the language table does not know gets no catalogue and stays left to right, like
    // English.
    QTest::newRow("outside the table") << QStringLiteral("Klingon") << false << false;
}

void TestTranslatedWindow::catalogueSetsTextsAndDirection()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, translated);
    const std::unique_ptr<kestRune> window = makeWindow(language);

    const Qt::LayoutDirection expected = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(QApplication::layoutDirection(), expected);
    QCOMPARE(window->layoutDirection(), expected);
    QCOMPARE(window->ui->menuBar->isRightToLeft(), rightToLeft);
    QCOMPARE(window->ui->treeWidget->isRightToLeft(), rightToLeft);
    QCOMPARE(window->settings.isRightToLeft(), rightToLeft);

    // Rows without a catalogue expect the plain English text; the others expect its bracketed
    // form.
    auto shown = [translated](const QString &text) { return translated ? pseudo(text) : text; };
    QCOMPARE(window->ui->menuFile->title(), shown(QStringLiteral("File")));
    QCOMPARE(window->ui->treeWidget->topLevelItem(0)->text(0), shown(QStringLiteral("All Downloads")));
    QCOMPARE(window->settings.windowTitle(), shown(QStringLiteral("Settings")));
    // Shortcuts keep working in every language.
    QCOMPARE(window->ui->actionAdd_Url->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    QCOMPARE(window->ui->actionExit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

void TestTranslatedWindow::treeFilterFollowsTranslatedNodes_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("shownNode");
    QTest::addColumn<bool>("resumeEnabled");
    QTest::addColumn<bool>("pauseEnabled");
    QTest::addColumn<QStringList>("names");
    // shownNode matches the cstatus of the records the node lists: 2 running, 3 paused, 4 failed,
    // 0 completed; a history category such as Videos also shows node 0.
    QTest::newRow("Running") << "Running" << 2 << false << true << QStringList{"running.iso"};
    QTest::newRow("Paused") << "Paused" << 3 << true << false << QStringList{"paused.iso"};
    QTest::newRow("Failed") << "Failed" << 4 << true << false << QStringList{"failed.iso"};
    QTest::newRow("Completed") << "Completed" << 0 << false << false << QStringList{"done.iso"};
    QTest::newRow("history category") << "Videos" << 0 << true << false << QStringList{"clip.mp4"};
}

void TestTranslatedWindow::treeFilterFollowsTranslatedNodes()
{
    QFETCH(QString, node);
    QFETCH(int, shownNode);
    QFETCH(bool, resumeEnabled);
    QFETCH(bool, pauseEnabled);
    QFETCH(QStringList, names);
    const std::unique_ptr<kestRune> window = makeWindow(QStringLiteral("Deutsch"));

    const QList<QPair<QString, int>> records = {
        {QStringLiteral("done.iso"), 0}, {QStringLiteral("running.iso"), 2}, {QStringLiteral("paused.iso"), 3},
        {QStringLiteral("failed.iso"), 4}};
    for (const auto &record : records) {
        CurrentDownloads entry;
        entry.fname = record.first;
        entry.cstatus = record.second;
        entry.slotIndex = -10;
        window->currentList << entry;
    }
    FinishedDownloads clip;
    clip.name = QStringLiteral("clip.mp4");
    clip.fcategory = QStringLiteral("Videos");
    window->finishedList << clip;

    QTreeWidget *tree = window->ui->treeWidget;
    // The node is found by its translated text, so this works only if the filter decides by the
    // node itself and not by comparing against the English name; exactly one match is required.
    const QList<QTreeWidgetItem *> items = tree->findItems(pseudo(node), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(items.size(), 1);
    tree->setCurrentItem(items.first());
    // The slot is called directly, as a click on the node would call it.
    window->actionTreeItem_clicked();

    QCOMPARE(window->shownNode, shownNode);
    QCOMPARE(window->ui->actionResume->isEnabled(), resumeEnabled);
    QCOMPARE(window->ui->actionPause->isEnabled(), pauseEnabled);
    QTableWidget *table = window->ui->tableWidget;
    // Each expected row must hold its name in column 0; a missing item reads as an empty name and
    // fails the comparison.
    for (int row = 0; row < names.size(); ++row)
        QCOMPARE(table->item(row, 0) ? table->item(row, 0)->text() : QString(), names.at(row));
    // The row after the last expected one must be missing or blank, so no other record got through
    // the filter.
    QVERIFY(!table->item(names.size(), 0) || table->item(names.size(), 0)->text().isEmpty());
}

void TestTranslatedWindow::choicesReadAsValuesStayUntranslated()
{
    const std::unique_ptr<kestRune> window = makeWindow(QStringLiteral("Русский"));
    const Ui::Setting *form = window->settings.ui;

    // The texts of these boxes are read back as numbers, so every item must stay a plain integer
    // under the catalogue.
    for (const QComboBox *box : {form->maxsegs, form->maxsegsB, form->maxretries}) {
        for (int index = 0; index < box->count(); ++index) {
            bool number = false;
            box->itemText(index).toInt(&number);
            QVERIFY2(number, qPrintable(box->objectName() + QLatin1Char(' ') + box->itemText(index)));
        }
    }
    // Style and language names at these places stay untranslated because they are read as keys;
    // item 17 must still map to its catalogue file.
    QCOMPARE(form->chooseStyle->itemText(6), QStringLiteral("Windows"));
    QCOMPARE(form->chooseLanguage->itemText(17), QStringLiteral("Ukranian"));
    QCOMPARE(Translations::catalogueFile(form->chooseLanguage->itemText(17)), QStringLiteral("kestrune-UA.qm"));

    // The time boxes are translated, so their values come from the item's place.
    QCOMPARE(form->timeOut->itemText(0), pseudo(QStringLiteral("5 seconds")));
    QCOMPARE(form->retryeach->itemText(2), pseudo(QStringLiteral("5 minutes")));
    // Worked values: notification place 0 gives 5 seconds and 5 gives 60; retry place 2 gives 5
    // minutes and 4 gives 30; out of range, notification gives 10 seconds and retry gives 0
    // minutes.
    QCOMPARE(PreferenceChoices::notificationSeconds(0), 5);
    QCOMPARE(PreferenceChoices::notificationSeconds(5), 60);
    QCOMPARE(PreferenceChoices::retryMinutes(0), 0);
    QCOMPARE(PreferenceChoices::retryMinutes(2), 5);
    QCOMPARE(PreferenceChoices::retryMinutes(4), 30);
    QCOMPARE(PreferenceChoices::retryMinutes(-1), 0);
    QCOMPARE(PreferenceChoices::notificationSeconds(6), 10);
    QCOMPARE(PreferenceChoices::notificationSeconds(-1), 10);
}

// In Arabic and Persian every note of the preferences runs right to left, and
// a Latin name ending in a sign keeps the sign at its end.
void TestTranslatedWindow::rightToLeftNotesAndLatinNames()
{
    const std::unique_ptr<kestRune> window = makeWindow(QStringLiteral("فارسی"));
    QStringList leftToRight;
    for (const QLabel *label : window->settings.findChildren<QLabel *>()) {
        // Plain labels are skipped; only labels shown as rich text are laid out from their markup
        // and checked.
        if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
            continue;
        QTextDocument document;
        QTextOption option = document.defaultTextOption();
        // The document takes the label's own direction as its default, so a note counts as right
        // to left whether its markup says so or it inherits the label's direction.
        option.setTextDirection(label->layoutDirection());
        document.setDefaultTextOption(option);
        document.setHtml(label->text());
        // Only the first paragraph of each label is examined, and the names of failing labels are
        // collected so all of them are reported at once.
        if (document.begin().textDirection() != Qt::RightToLeft)
            leftToRight << label->objectName();
    }
    QVERIFY2(leftToRight.isEmpty(), qPrintable(leftToRight.join(QStringLiteral(", "))));

    const QComboBox *styles = window->settings.ui->chooseStyle;
    // U+200E, the left-to-right mark, after "GTK+" keeps the plus at the end inside right-to-left
    // text, while the item data keeps the bare name used as the stored value.
    QCOMPARE(styles->itemText(0), QStringLiteral("GTK+\u200e"));
    QCOMPARE(styles->itemData(0).toString(), QStringLiteral("GTK+"));
    // A name that ends in a letter needs no mark, so its text and data are equal.
    QCOMPARE(styles->itemText(6), QStringLiteral("Windows"));
    QCOMPARE(styles->itemData(6).toString(), QStringLiteral("Windows"));
}

void TestTranslatedWindow::toolkitCatalogueFollowsTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("catalogue");
    // Qt's "Cancel" as the catalogue shows it; empty where Qt ships no catalogue.
    QTest::addColumn<QString>("cancel");
    const struct {
        const char *language;
        const char *catalogue;
        const char *cancel;
    } table[] = {
        {"العربية", "qtbase_ar", "ألغِ"},           {"简体中文", "qtbase_zh_CN", "取消"},
        {"Italiano", "qtbase_it", "Annulla"},          {"Czech", "qtbase_cs", "Zrušit"},
        {"Français", "qtbase_fr", "Annuler"},          {"Português Brasileiro", "qtbase_pt_BR", "Cancelar"},
        {"বাংলা", "qtbase_bn", ""},                    {"Español", "qtbase_es", "Cancelar"},
        {"فارسی", "qtbase_fa", "انصراف"},                 {"Türkçe", "qtbase_tr", "İptal"},
        {"Polski", "qtbase_pl", "Anuluj"},             {"Русский", "qtbase_ru", "Отмена"},
        {"Deutsch", "qtbase_de", "Abbrechen"},         {"Nederlands", "qtbase_nl", "Annuleren"},
        {"Кыргызча", "qtbase_ky", ""},                 {"Indonesian", "qtbase_id", ""},
        {"Ukranian", "qtbase_uk", "Скасувати"},
    };
    for (const auto &row : table) {
        // A German system must not turn the buttons of another language German.
        QTest::newRow(row.catalogue) << QString::fromUtf8(row.language) << QStringLiteral("de_DE")
                                     << QString::fromLatin1(row.catalogue) << QString::fromUtf8(row.cancel);
    }
    // English has no catalogue of its own, so the toolkit follows the system locale: qtbase_de_DE
    // on a German system, while on the C locale the name is qtbase_C and nothing installs, leaving
    // Qt's English Cancel.
    QTest::newRow("English on a German system") << "English" << "de_DE" << "qtbase_de_DE" << "Abbrechen";
    QTest::newRow("English on a C system") << "English" << "C" << "qtbase_C" << "";
    // An unknown language yields no toolkit catalogue name at all.
    QTest::newRow("outside the table") << "Klingon" << "de_DE" << "" << "";
}

// Qt's own buttons (OK, Cancel, Yes, No) speak the language of the interface.
void TestTranslatedWindow::toolkitCatalogueFollowsTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, systemLocale);
    QFETCH(QString, catalogue);
    QFETCH(QString, cancel);
    // The name is checked before looking for files, so this part runs even where Qt's catalogues
    // are absent.
    QCOMPARE(Translations::toolkitCatalogue(language, QLocale(systemLocale)), catalogue);

    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The presence of qtbase_de.qm is taken as the sign that Qt's catalogues are installed at all.
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's catalogues (qttranslations5-l10n) are not installed");
    QTranslator toolkit;
    const bool installed = Translations::installToolkit(toolkit, language, QLocale(systemLocale), folder);
    // A freshly built button box takes its Cancel text from whatever toolkit catalogue is
    // installed at this moment.
    QString shown = QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text();
    // Removed at once, because cleanup only removes the shared translator and this one goes out of
    // scope here.
    QCoreApplication::removeTranslator(&toolkit);

    // An empty expected Cancel means installation must fail and the button keeps Qt's English
    // text; mnemonic ampersands are stripped before comparing.
    QCOMPARE(installed, !cancel.isEmpty());
    QCOMPARE(shown.remove(QLatin1Char('&')), cancel.isEmpty() ? QStringLiteral("Cancel") : cancel);
}

// The record keeps the untranslated marker of a download without referrer;
// the box shows the word in the interface's language, and OK on an untouched
// field keeps the marker. Captions stay whole beside a long folder.
void TestTranslatedWindow::informationShowsTheReferrerMarkerTranslated()
{
    const std::unique_ptr<kestRune> window = makeWindow(QStringLiteral("Deutsch"));
    CurrentDownloads record;
    record.fname = QStringLiteral("archive.tar.xz");
    record.downId = QStringLiteral("01-02-2026 10:00:00archive.tar.xz");
    record.cstatus = 3;
    record.slotIndex = -10;
    record.statusText = QStringLiteral("Paused");
    record.referrer = QStringLiteral("unknown");
    // The folder path is made far longer than the dialog can show, so the location label has to
    // shorten it.
    record.flocation = QStringLiteral("/home/user/Downloads/KestRune/Compressed/") + QString(40, QLatin1Char('x'))
                       + QStringLiteral("/ein/sehr/langer/Ordnername/der/nicht/passt");
    window->currentList << record;
    window->showAllDownloads();
    window->ui->tableWidget->setCurrentCell(0, 0);
    window->showInfo();

    DownInfoDialog &dialog = window->infoDialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The field itself stays empty; the marker shows only as placeholder text, in the catalogue's
    // form.
    QCOMPARE(dialog.ui->referrerLabel->text(), QString());
    QCOMPARE(dialog.ui->referrerLabel->placeholderText(), pseudo(QStringLiteral("unknown")));
    QStringList cut;
    for (const QLabel *caption : {dialog.ui->label, dialog.ui->label_3, dialog.ui->label_5, dialog.ui->label_11,
                                  dialog.ui->label_9, dialog.ui->label_7}) {
        // A caption narrower than its size hint is counted as cut, and every cut caption is
        // reported by its text.
        if (caption->width() < caption->sizeHint().width())
            cut << caption->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    const ElidedLabel *location = dialog.ui->locationLabel;
    // text() keeps the full path, while shownText() is the shortened form that must fit the
    // label's contents.
    QCOMPARE(location->text(), record.flocation);
    QVERIFY(location->shownText() != record.flocation);
    QVERIFY(location->fontMetrics().horizontalAdvance(location->shownText()) <= location->contentsRect().width());
    // The label's rectangle, moved into dialog coordinates by its parent's position, must lie
    // wholly inside the dialog, so the long path did not push it past the edge.
    QVERIFY(dialog.rect().contains(location->geometry().translated(location->parentWidget()->pos())));

    dialog.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    // Accepting with the field untouched writes back the untranslated marker, not an empty text or
    // the translated word.
    QCOMPARE(window->currentList.at(0).referrer, QStringLiteral("unknown"));
}

// The batch dialog's type column names each link's category as its filter
// box does, and the box marks the rows of its category.
void TestTranslatedWindow::batchTypesMatchTheirFilters()
{
    const std::unique_ptr<kestRune> window = makeWindow(QStringLiteral("Deutsch"));
    BatchDownload &batch = window->batchDownload;
    Ui::BatchDownload *form = batch.ui;
    // Only pdf and zip get categories, so the link c, with no extension, falls under Others.
    batch.categories.docs = QStringList{QStringLiteral("pdf")};
    batch.categories.compressed = QStringList{QStringLiteral("zip")};
    batch.setUrls({QStringLiteral("http://h/a.pdf"), QStringLiteral("http://h/b.zip"), QStringLiteral("http://h/c"),
                   QStringLiteral("http://h/d.pdf")});

    QCOMPARE(form->docs->text(), pseudo(QStringLiteral("Documents")));
    QTableWidget *table = form->tableWidget;
    // The type column adds the matched extension in brackets; a link without a category shows only
    // the Others name.
    QCOMPARE(table->item(0, 2)->text(), pseudo(QStringLiteral("Documents")) + QStringLiteral(" (pdf)"));
    QCOMPARE(table->item(1, 2)->text(), pseudo(QStringLiteral("Compressed")) + QStringLiteral(" (zip)"));
    QCOMPARE(table->item(2, 2)->text(), pseudo(QStringLiteral("Others")));

    const auto marked = [table] {
        QList<bool> rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << (table->item(row, 1)->background().color() == QColor(Qt::yellow));
        return rows;
    };
    // With allFiles off, each checked box marks its own rows: docs marks the two pdf links, others
    // adds c, and unchecking docs leaves only c; b.zip stays unmarked since Compressed is never
    // checked.
    form->allFiles->setChecked(false);
    form->docs->setChecked(true);
    QCOMPARE(marked(), QList<bool>({true, false, false, true}));
    form->others->setChecked(true);
    QCOMPARE(marked(), QList<bool>({true, false, true, true}));
    form->docs->setChecked(false);
    QCOMPARE(marked(), QList<bool>({false, false, true, false}));
}

void TestTranslatedWindow::segmentBarFollowsTheLayoutDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Arabic") << QStringLiteral("العربية") << true;
    QTest::newRow("Persian") << QStringLiteral("فارسی") << true;
    QTest::newRow("German") << QStringLiteral("Deutsch") << false;
}

// The first quarter of a file, and a tenth from its middle, as the bars of
// segments 1 and 2 show them.
void TestTranslatedWindow::segmentBarFollowsTheLayoutDirection()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    const std::unique_ptr<kestRune> window = makeWindow(language);
    // The window is shown so the view's viewport has its real width before the bars are measured.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QGraphicsView *view = window->ui->graphicsView;
    QGraphicsScene &scene = window->segmentScene[0];
    auto *first = new QGraphicsRectItem;
    auto *middle = new QGraphicsRectItem;
    scene.addItem(first);
    scene.addItem(middle);
    view->setScene(&scene);
    // Slot 0's worker gets a size of 1000, the same total the two bars below are placed against.
    window->slotWorker[0]->size = 1000;
    window->slotWorker[0]->highestSegment = -1;
    window->drawSegmentBars(0);
    // Against a total of 1000, a bar from 0 of length 250 is a quarter, and one from 500 of length
    // 100 is a tenth starting at the middle.
    window->placeSegmentBar(first, 0, 250, 1000);
    window->placeSegmentBar(middle, 500, 100, 1000);
    QApplication::processEvents();

    const int width = view->viewport()->width();
    // The bars' scene rectangles are mapped to viewport pixels so they can be compared with the
    // viewport width.
    const QRect firstShown = view->mapFromScene(first->rect()).boundingRect();
    const QRect middleShown = view->mapFromScene(middle->rect()).boundingRect();
    // Allows up to 2 pixels of rounding; with a 400-pixel viewport the bars must be about 100 and
    // 40 pixels wide.
    QVERIFY(qAbs(firstShown.width() - width / 4) <= 2);
    QVERIFY(qAbs(middleShown.width() - width / 10) <= 2);
    // In right to left the file starts at the right edge, so the distance runs from width - 1 back
    // to the bar's right side; a bar ending at 399 in a 400-pixel viewport is 0 from the start.
    const int fromStart = rightToLeft ? width - 1 - firstShown.right() : firstShown.left();
    const int middleFromStart = rightToLeft ? width - 1 - middleShown.right() : middleShown.left();
    QVERIFY2(qAbs(fromStart) <= 1, qPrintable(QString::number(firstShown.left())));
    // The middle bar must begin about half the width from the start, 200 pixels for a 400-pixel
    // viewport, in either direction.
    QVERIFY2(qAbs(middleFromStart - width / 2) <= 2, qPrintable(QString::number(middleShown.left())));
}

QTEST_MAIN(TestTranslatedWindow)
#include "TestTranslatedWindow.moc"
