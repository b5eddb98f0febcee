/*
 * Runs the main window, its dialogs and the screen-fit geometry under QtTest on a 1024 x 768
 * virtual X screen, which main starts before the QApplication. Each language row first rebuilds
 * the preference stores through the shared WindowTestEnvironment and loads that language into the
 * translator member. After every test function, cleanup removes that translator and resets the
 * layout direction, so one row's language does not leak into the next. The checks compare laid-out
 * geometry with size hints and with the available area. One test runs this same binary again with
 * killedRunVariable set, so that main prints the Xvfb process id and kills itself; the test then
 * checks that the server dies too.
 */
#include "VirtualScreen.h"
#include "WindowTestEnvironment.h"
#include "engine/ScreenFit.h"
#include "mainwindow/Translations.h"
#include "dialogs/AddMirrorDialog.h"
#include "dialogs/DownInfoDialog.h"
#include "mainwindow/kestRune.h"
#include "settings/FrameFit.h"
#include "settings/Setting.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QLineEdit>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <memory>

// QMargins has to be a registered metatype before frameFitsTheArea_data can use it as a QTest
// column type.
Q_DECLARE_METATYPE(QMargins)

namespace {
// Set for a copy of this program that starts its screen and is killed at once.
const char killedRunVariable[] = "KESTRUNE_KILL_AFTER_SCREEN_START";

// A process that ended is gone, or a zombie where nothing reaps orphans.
bool processRuns(qint64 pid)
{
    // The kernel's stat line for the process; when the file cannot be opened, the process is taken
    // as gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state letter follows the command name's closing parenthesis and one space, and searching
    // from the last ')' keeps a name that contains parentheses from misleading it. With no ')' at
    // all, lastIndexOf gives -1 and state is 1, which the next line rejects.
    const int state = line.lastIndexOf(')') + 2;
    // For "123 (Xvfb) S 1 ...", the last ')' is at index 9, so state is 11 and the letter read is
    // 'S', which counts as running.
    return state > 1 && state < line.size() && line.at(state) != 'Z';
}
}

// The main window at its first start, in the real catalogue of every
// language, on a screen 1280 pixels wide: no tool bar action hides behind the
// tool bar's extension, and no column title or category node is cut. On the
// 1024 x 768 screen the program runs on here, every window fits the screen.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstStartShowsEveryText_data();
    void firstStartShowsEveryText();
    void firstRunFitsTheScreen_data();
    void firstRunFitsTheScreen();
    void rememberedSizeShrinksToTheScreen();
    void frameFitsTheArea_data();
    void frameFitsTheArea();
    void windowThatCannotShrinkKeepsItsTitleBar();
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
    void settingsPagesKeepTheirRows_data();
    void settingsPagesKeepTheirRows();
    void buttonBoxesSpeakTheProgramsWords_data();
    void buttonBoxesSpeakTheProgramsWords();
    void virtualScreenEndsWithAKilledTest();

private:
    // Adds one "language" column and one row per name, each row titled by its own name.
    static void addLanguageRows(std::initializer_list<const char *> languages);
    // The stores of a program that ran before in language, and its catalogue.
    void startAgainIn(const QString &language);
    // The primary screen is the virtual screen, so this is its geometry less any space reserved on
    // it.
    static QRect availableArea();
    static QRect globalRect(const QWidget *widget, const QRect &local);

    // Created in initTestCase before any window or store, so the paths it points the environment
    // at are in place for everything that follows.
    std::unique_ptr<WindowTestEnvironment> environment;
    // Shared by all rows; it is filled by startAgainIn or firstRunFitsTheScreen and removed again
    // by cleanup.
    QTranslator translator;
};

void TestWindowFit::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    // Without this call, Qt would use the test executable's file name as the application name.
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
}

void TestWindowFit::cleanup()
{
    // Runs after every row; removing a translator that was never installed only returns false.
    QCoreApplication::removeTranslator(&translator);
    // Resets the application-wide direction, so a right-to-left row cannot carry its direction
    // into the next row.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestWindowFit::addLanguageRows(std::initializer_list<const char *> languages)
{
    QTest::addColumn<QString>("language");
    for (const char *language : languages)
        QTest::newRow(language) << QString::fromUtf8(language);
}

void TestWindowFit::startAgainIn(const QString &language)
{
    // Order matters: all four stores are emptied, then firstTime and checkUpdate are written, and
    // only then the language. This lets the window start as a returning run in that language.
    environment->clearStores();
    environment->seedCurrentSchema();
    environment->seedPreferences({{QStringLiteral("currentLanguage"), language}});
    // Must come before a kestRune is constructed, so the ui strings are translated when they are
    // set.
    Translations::install(translator, language);
}

void TestWindowFit::firstStartShowsEveryText_data()
{
    addLanguageRows({"English", "العربية", "简体中文", "Italiano", "Czech", "Français", "Português Brasileiro", "বাংলা",
                     "Español", "فارسی", "Türkçe", "Polski", "Русский", "Deutsch", "Nederlands", "Кыргызча",
                     "Indonesian", "Ukranian"});
}

void TestWindowFit::firstStartShowsEveryText()
{
    QFETCH(QString, language);
    startAgainIn(language);
    kestRune window;
    window.setLayoutDirection(Translations::layoutDirection(language));

    const int screenWidth = 1280;
    // The width the window chooses for a first start on the given screen width; it must never
    // exceed that width.
    const int width = window.firstStartWidth(screenWidth);
    QVERIFY2(width <= screenWidth, qPrintable(QString::number(width)));
    window.resize(width, window.height());
    window.shareNameColumn();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets pending layout and resize events finish before any geometry is read.
    QApplication::processEvents();

    QStringList hidden;
    const QToolBar *toolBar = window.ui->mainToolBar;
    for (QAction *action : toolBar->actions()) {
        const QWidget *button = toolBar->widgetForAction(action);
        // An action counts as hidden when it is meant to show but has no visible button in the
        // bar, which means it has gone into the extension menu.
        if (!action->isSeparator() && action->isVisible() && (!button || !button->isVisible()))
            hidden << action->text();
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("behind the extension: ") + hidden.join(QStringLiteral(", "))));

    const QTableWidget *table = window.ui->tableWidget;
    const QHeaderView *header = table->horizontalHeader();
    QStringList cut;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        const QString title = table->horizontalHeaderItem(column)->text();
        // A title is cut when its section is narrower than its hint, or when the section's hinted
        // width runs past the viewport. For example, position 700 plus hint 120 reaches 820, which
        // is past a viewport 800 wide.
        if (header->sectionSize(column) < header->sectionSizeHint(column)
            || header->sectionViewportPosition(column) + header->sectionSizeHint(column) > header->viewport()->width())
            cut << title;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("column titles cut: ") + cut.join(QStringLiteral(", "))));
    // The name column must be at least 160 pixels wide.
    QVERIFY2(table->columnWidth(0) >= 160, qPrintable(QString::number(table->columnWidth(0))));

    QTreeWidget *tree = window.ui->treeWidget;
    // Collapsed children have no visual rect to measure, so every node is expanded first.
    tree->expandAll();
    const QAbstractItemModel *nodes = tree->model();
    // A breadth-first walk that starts from the invisible root index and queues every node it
    // visits.
    QModelIndexList pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < nodes->rowCount(parent); ++row) {
            const QModelIndex node = nodes->index(row, 0, parent);
            // A visual rect narrower than the node's size hint means its text is elided.
            if (tree->visualRect(node).width() < tree->sizeHintForIndex(node).width())
                cut << node.data().toString();
            pending << node;
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("category nodes cut: ") + cut.join(QStringLiteral(", "))));
}

QRect TestWindowFit::availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect TestWindowFit::globalRect(const QWidget *widget, const QRect &local)
{
    // Mapping to global coordinates only moves the rect, so the corner is mapped and the size is
    // kept.
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

void TestWindowFit::firstRunFitsTheScreen_data()
{
    addLanguageRows({"English", "Deutsch", "العربية", "فارسی", "Русский", "简体中文", "Türkçe", "Ukranian"});
}

// A genuine first run: no preferences, no window state, the first-run setup
// box closed as it opens.
void TestWindowFit::firstRunFitsTheScreen()
{
    QFETCH(QString, language);
    // The whole 1024 x 768 must be available, with nothing reserved, or every containment check
    // below would measure against a different area.
    QCOMPARE(availableArea().size(), QSize(1024, 768));
    environment->clearStores();
    // No seedCurrentSchema call here: without firstTime, the window takes its first-run path.
    environment->seedPreferences({{QStringLiteral("currentLanguage"), language}});
    Translations::install(translator, language);
    // Created before the window, so that a modal box opened during construction or show is
    // rejected by the closer's timer, which runs inside the dialog's own event loop.
    ModalDialogCloser closer;
    kestRune window;
    window.setLayoutDirection(Translations::layoutDirection(language));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    const QRect area = availableArea();
    // The frame geometry includes any title bar and border, not only the client area.
    QVERIFY2(area.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("window at %1,%2 size %3 x %4")
                            .arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height())));
    const QMenuBar *menuBar = window.ui->menuBar;
    QVERIFY(area.contains(globalRect(menuBar, menuBar->actionGeometry(window.ui->menuFile->menuAction()))));
    const QWidget *addUrl = window.ui->mainToolBar->widgetForAction(window.ui->actionAdd_Url);
    QVERIFY(addUrl && addUrl->isVisible());
    QVERIFY(area.contains(globalRect(addUrl, addUrl->rect())));
    QVERIFY(area.contains(globalRect(window.ui->mainToolBar, window.ui->mainToolBar->rect())));
    QVERIFY(area.contains(globalRect(window.ui->treeWidget, window.ui->treeWidget->rect())));
    QVERIFY(area.contains(globalRect(window.ui->tableWidget, window.ui->tableWidget->rect())));

    // Names and statuses read as more than their first letters.
    QTableWidget *table = window.ui->tableWidget;
    QVERIFY2(table->columnWidth(0) >= 160, qPrintable(QString::number(table->columnWidth(0))));
    // The translated status text with a suffix goes into row 0's status column, so the column's
    // width can be checked against what that text needs.
    const QString downloading = QCoreApplication::translate("kestRune", "Downloading") + QStringLiteral(" ...");
    table->setItem(0, 2, new QTableWidgetItem(downloading));
    // The cast calls the public QAbstractItemView::sizeHintForColumn, because QTableView's
    // override of it is protected.
    const int statusNeed = static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(2);
    QVERIFY2(table->columnWidth(2) >= statusNeed, qPrintable(QStringLiteral("\"%1\" needs %2, has %3")
                                                                 .arg(downloading).arg(statusNeed).arg(table->columnWidth(2))));
}

// A size remembered on a larger screen.
void TestWindowFit::rememberedSizeShrinksToTheScreen()
{
    environment->clearStores();
    environment->seedCurrentSchema();
    {
        // The same organisation and application pair that clearStores empties, with a width and
        // height larger than the screen on both axes.
        QSettings store(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
        store.setValue(QStringLiteral("appWidth"), 1600);
        store.setValue(QStringLiteral("appHeight"), 1100);
    }
    kestRune window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(availableArea().contains(window.frameGeometry()));
}

void TestWindowFit::frameFitsTheArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client");

    const QRect screen(0, 0, 1024, 768);
    const QMargins titleBar(1, 30, 1, 1);
    // Width: 1024 − (1 + 1) = 1022. Height: 768 − (30 + 1) = 737.
    QTest::newRow("remembered on a larger screen") << screen << QSize(1600, 1100) << titleBar << QSize(1022, 737);
    QTest::newRow("exactly the area") << screen << QSize(1024, 768) << titleBar << QSize(1022, 737);
    // Only the height shrinks: 900 + 2 = 902 fits the width, but 760 + 31 does not fit 768, so the
    // height becomes 737.
    QTest::newRow("too tall only") << screen << QSize(900, 760) << titleBar << QSize(900, 737);
    QTest::newRow("fits with its frame") << screen << QSize(800, 600) << titleBar << QSize(800, 600);
    // Width: 1024 − 8 = 1016. Height: the area's 741 − (28 + 4) = 709. The client rect starts
    // below the 27-pixel band.
    QTest::newRow("below a panel") << QRect(0, 27, 1024, 741) << QSize(1024, 768) << QMargins(4, 28, 4, 4)
                                   << QSize(1016, 709);
    // The area starts at x 1280: the width clamps to 1022, while 700 + 31 = 731 fits, so the
    // height stays 700.
    QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QSize(1100, 700) << titleBar << QSize(1022, 700);
    // With no frame, the client area may take the whole area.
    QTest::newRow("no frame") << screen << QSize(1600, 1100) << QMargins() << QSize(1024, 768);
}

// The window manager's title bar and frame count: all of the window lies
// within the available area, centred there.
void TestWindowFit::frameFitsTheArea()
{
    QFETCH(QRect, area);
    QFETCH(QSize, wanted);
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);

    const QRect placed = ScreenFit::clientGeometry(area, wanted, frame);
    QCOMPARE(placed.size(), client);
    // Adding the frame margins to the client rect gives the outer rect that must lie inside the
    // area.
    const QRect outer = placed.marginsAdded(frame);
    QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("frame at %1,%2 size %3 x %4")
                                                  .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
    // Centred within one pixel, which allows for integer centres when the spare space is odd.
    QVERIFY(qAbs(outer.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - area.center().y()) <= 1);

    // The window itself takes that place, whatever the size it had.
    environment->clearStores();
    environment->seedCurrentSchema();
    kestRune window;
    window.resize(wanted);
    // For a top-level widget, QWidget::pos is the frame's corner, so it is compared with the outer
    // rect's top-left, not with the client rect.
    window.frameFit->placeWithin(area, frame);
    QVERIFY(window.width() <= client.width());
    QVERIFY(window.height() <= client.height());
    QCOMPARE(window.pos(), outer.topLeft());
}

// Larger than the area where it may not shrink, a window keeps its title
// bar and left edge in the area, not centred above it.
void TestWindowFit::windowThatCannotShrinkKeepsItsTitleBar()
{
    const QRect belowPanel(0, 27, 800, 573);
    const QMargins titleBar(1, 30, 1, 1);
    // Nothing may shrink, so the size stays 900 x 700. The corner is x = 0 + 1 and y = 27 + 30 =
    // 57, which puts the title bar at the top of the area.
    QCOMPARE(ScreenFit::clientGeometry(belowPanel, QSize(900, 700), titleBar, Qt::Orientations()),
             QRect(1, 57, 900, 700));
    // Only the vertical axis may shrink: 573 − 31 = 542. The width stays 900 and the corner stays
    // the same.
    QCOMPARE(ScreenFit::clientGeometry(belowPanel, QSize(900, 700), titleBar, Qt::Vertical),
             QRect(1, 57, 900, 542));
}

void TestWindowFit::everyWindowFitsTheScreen_data()
{
    addLanguageRows({"English", "Deutsch", "العربية", "فارسی", "Русский", "简体中文", "Türkçe", "Ukranian",
                     "Português Brasileiro", "Кыргызча"});
}

// Each dialog and small window the main window owns, as it would open.
void TestWindowFit::everyWindowFitsTheScreen()
{
    QFETCH(QString, language);
    startAgainIn(language);
    kestRune window;
    window.setLayoutDirection(Translations::layoutDirection(language));

    const QRect area = availableArea();
    QStringList outside;
    // Windows the main window created are listed here before any of them is shown; menus and
    // tooltip labels are popups and are skipped.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget == &window || qobject_cast<QMenu *>(widget) || widget->inherits("QTipLabel"))
            continue;
        widget->ensurePolished();
        // The larger of the current size and the minimum hint is used, because a window not yet
        // shown may be smaller than its layout will force it to be.
        const QSize size = widget->size().expandedTo(widget->minimumSizeHint());
        if (!area.contains(QRect(widget->pos(), size)))
            outside << QStringLiteral("%1 %2 x %3 at %4,%5")
                           .arg(QLatin1String(widget->metaObject()->className()))
                           .arg(size.width()).arg(size.height()).arg(widget->x()).arg(widget->y());
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
}

void TestWindowFit::settingsPagesKeepTheirRows_data()
{
    addLanguageRows({"English", "Deutsch", "Русский", "العربية"});
}

// The preferences dialog grows, within the screen, to its tallest page, the
// General page: no check box or field there is squeezed below its height,
// which clips its text.
void TestWindowFit::settingsPagesKeepTheirRows()
{
    QFETCH(QString, language);
    startAgainIn(language);
    Setting setting;
    setting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setting));
    QVERIFY(availableArea().contains(setting.frameGeometry()));

    QStringList squeezed;
    // Page 0 must be the one shown on open; otherwise its rows would be hidden and skipped by the
    // visibility check.
    const QWidget *general = setting.ui->stackedWidget->widget(0);
    QCOMPARE(setting.ui->stackedWidget->currentWidget(), general);
    for (const QWidget *widget : general->findChildren<QWidget *>()) {
        const bool row = qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
                         || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
        // isVisible is false for widgets inside a hidden container, so only rows that are actually
        // shown are measured.
        if (row && widget->isVisible() && widget->height() < widget->minimumSizeHint().height())
            squeezed << QStringLiteral("%1 %2 < %3").arg(widget->objectName()).arg(widget->height())
                            .arg(widget->minimumSizeHint().height());
    }
    squeezed.removeDuplicates();
    QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join(QStringLiteral(", "))));
}

void TestWindowFit::buttonBoxesSpeakTheProgramsWords_data()
{
    addLanguageRows({"العربية", "简体中文", "Italiano", "Czech", "Français", "Português Brasileiro", "বাংলা",
                     "Español", "فارسی", "Türkçe", "Polski", "Русский", "Deutsch", "Nederlands", "Кыргызча",
                     "Indonesian", "Ukranian"});
}

// OK and Cancel of the information, mirror and preferences dialogs say what
// the program's other dialogs say, whole, not the toolkit's word: in Arabic
// its "ألغِ" reads as a cut "إلغاء", and for Bengali, Kyrgyz and Indonesian
// it has none, so the buttons stayed English in a translated window.
void TestWindowFit::buttonBoxesSpeakTheProgramsWords()
{
    QFETCH(QString, language);
    startAgainIn(language);
    QTranslator toolkit;
    // Loads the toolkit's own catalogue for the language from Qt's translations path, alongside
    // the program's catalogue.
    Translations::installToolkit(toolkit, language, QLocale::system(),
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // The guard removes the toolkit translator at scope exit, also when a failed check returns
    // early.
    const auto removeToolkit = qScopeGuard([&toolkit] { QCoreApplication::removeTranslator(&toolkit); });
    // The reference words are taken from the program's own catalogue, under the contexts of its
    // other dialogs.
    const QString ok = QCoreApplication::translate("AuthenticationDialog", "Ok");
    const QString cancel = QCoreApplication::translate("startDownload", "Cancel");
    // Every row here is a non-English language, so an untranslated Cancel would show up as the
    // English source text.
    QVERIFY(cancel != QLatin1String("Cancel"));
    if (language == QStringLiteral("العربية"))
        QCOMPARE(cancel, QStringLiteral("إلغاء"));

    DownInfoDialog information(nullptr);
    AddMirrorDialog mirrors;
    Setting setting;
    for (QDialog *dialog : std::initializer_list<QDialog *>{&information, &mirrors, &setting}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        for (const auto &expected : {qMakePair(QDialogButtonBox::Ok, ok), qMakePair(QDialogButtonBox::Cancel, cancel)}) {
            const QPushButton *button = box->button(expected.first);
            QCOMPARE(button->text(), expected.second);
            // A button narrower than its hint would elide its text.
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
        dialog->hide();
    }
}

// A test program killed at its time-out, or crashed, runs no destructor; its
// Xvfb must end with it, or it would keep the test's output open.
void TestWindowFit::virtualScreenEndsWithAKilledTest()
{
    QProcess killed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(killedRunVariable), QStringLiteral("1"));
    killed.setProcessEnvironment(environment);
    // Starts this same binary, with the variable set, as a child process.
    killed.start(QCoreApplication::applicationFilePath(), QStringList());
    // Waits up to 20 seconds for the child, which kills itself in main before any test runs.
    QVERIFY(killed.waitForFinished(20000));
    const QByteArray said = killed.readAllStandardOutput().trimmed();
    QVERIFY2(said.startsWith("Xvfb "), said.constData());
    // mid(5) skips the "Xvfb " prefix and leaves the process id.
    const qint64 server = said.mid(5).toLongLong();
    QVERIFY(server > 0);
    // If the server outlives the check, this guard kills it, so a failed test does not leave an
    // Xvfb behind.
    const auto stopLeftOver = qScopeGuard([server] {
        if (processRuns(server))
            ::kill(pid_t(server), SIGKILL);
    });
    // The server is expected to end by itself once its parent dies; the check polls for up to 5
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(server), 5000);
}

// The whole program runs on a virtual screen of a common laptop's size.
int main(int argc, char *argv[])
{
    // Must come before QApplication, so that DISPLAY and QT_QPA_PLATFORM are set when the platform
    // plugin loads.
    VirtualScreen screen(QSize(1024, 768));
    if (!screen.isRunning()) {
        qCritical("%s", qPrintable(screen.error()));
        return 1;
    }
    // The child run: it prints the server's process id, then dies by SIGKILL without running
    // destructors, as a test killed at its time-out would.
    if (qEnvironmentVariableIsSet(killedRunVariable)) {
        std::printf("Xvfb %lld\n", static_cast<long long>(screen.serverProcess()));
        // SIGKILL discards buffered output, and stdout to a pipe is fully buffered, so the line
        // must be flushed first.
        std::fflush(stdout);
        ::raise(SIGKILL);
    }
    QApplication application(argc, argv);
    TestWindowFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "TestWindowFit.moc"
