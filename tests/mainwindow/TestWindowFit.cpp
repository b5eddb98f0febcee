#include "WindowTestEnvironment.h"
#include "mainwindow/Translations.h"
#include "mainwindow/kestRune.h"
#include "ui_kestRune.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The main window at its first start, in the real catalogue of every
// language, on a screen 1280 pixels wide: no tool bar action hides behind the
// tool bar's extension, and no column title or category node is cut.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstStartShowsEveryText_data();
    void firstStartShowsEveryText();

private:
    std::unique_ptr<WindowTestEnvironment> environment;
    QTranslator translator;
};

void TestWindowFit::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
}

void TestWindowFit::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestWindowFit::firstStartShowsEveryText_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = {
        QStringLiteral("English"),  QStringLiteral("العربية"),  QStringLiteral("简体中文"),
        QStringLiteral("Italiano"), QStringLiteral("Czech"),    QStringLiteral("Français"),
        QStringLiteral("Português Brasileiro"), QStringLiteral("বাংলা"), QStringLiteral("Español"),
        QStringLiteral("فارسی"),    QStringLiteral("Türkçe"),   QStringLiteral("Polski"),
        QStringLiteral("Русский"),  QStringLiteral("Deutsch"),  QStringLiteral("Nederlands"),
        QStringLiteral("Кыргызча"), QStringLiteral("Indonesian"), QStringLiteral("Ukranian")};
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestWindowFit::firstStartShowsEveryText()
{
    QFETCH(QString, language);
    environment->clearStores();
    environment->seedCurrentSchema();
    environment->seedPreferences({{QStringLiteral("currentLanguage"), language}});
    Translations::install(translator, language);
    kestRune window;
    window.setLayoutDirection(Translations::layoutDirection(language));

    const int screenWidth = 1280;
    const int width = window.firstStartWidth(screenWidth);
    QVERIFY2(width <= screenWidth, qPrintable(QString::number(width)));
    window.resize(width, window.height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    QStringList hidden;
    const QToolBar *toolBar = window.ui->mainToolBar;
    for (QAction *action : toolBar->actions()) {
        const QWidget *button = toolBar->widgetForAction(action);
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
        if (header->sectionSize(column) < header->sectionSizeHint(column)
            || header->sectionViewportPosition(column) + header->sectionSizeHint(column) > header->viewport()->width())
            cut << title;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("column titles cut: ") + cut.join(QStringLiteral(", "))));

    QTreeWidget *tree = window.ui->treeWidget;
    tree->expandAll();
    const QAbstractItemModel *nodes = tree->model();
    QModelIndexList pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < nodes->rowCount(parent); ++row) {
            const QModelIndex node = nodes->index(row, 0, parent);
            if (tree->visualRect(node).width() < tree->sizeHintForIndex(node).width())
                cut << node.data().toString();
            pending << node;
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("category nodes cut: ") + cut.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestWindowFit)
#include "TestWindowFit.moc"
