/*
 * Sizes the main window's parts to their text. Table columns are fitted to their titles and to the
 * longest statuses. The name column gets a wish of about 32 average characters, then shares with
 * the other columns whatever the window leaves. The tree is widened to its widest node, and the
 * window on first start grows to its tool bar or columns, within the screen. listFrameWidth
 * includes the tree's maximum width, so its result follows whatever fitTreeToNodes last set.
 */
#include "kestRune.h"
#include "ui_kestRune.h"


#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QtMath>

namespace {
const int nameColumn = 0;
const int statusColumn = 2;
// Room for a file name of this many average characters, when the screen has it.
const int nameCharacters = 32;
// Below this a name reads as its first few letters.
const int narrowestName = 160;
}

int kestRune::columnTitleWidth(int column) const
{
    return ui->tableWidget->horizontalHeader()->sectionSizeHint(column);
}

int kestRune::cellTextWidth(const QString &text) const
{
    const QTableWidget *table = ui->tableWidget;
    // The cell margin is the focus frame margin plus one pixel on each side, plus one pixel when
    // the grid is shown (the bool counts as 0 or 1).
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
                        + table->showGrid();
    // Fractional advances, as the item delegate lays the text out.
    return qCeil(QFontMetricsF(table->font()).horizontalAdvance(text)) + margins;
}

int kestRune::statusColumnNeed() const
{
    // The statuses a row shows for long; a failure's reason may still be cut.
    const QString ellipsis = QStringLiteral(" ...");
    const QStringList statuses = {tr("Downloading") + ellipsis, tr("Queued") + ellipsis, tr("Paused") + ellipsis,
                                  tr("Starting") + ellipsis,    tr("Completed!"),        cancelledStatusText(),
                                  failedStatusText()};
    // Starting from the title width keeps the column at least as wide as its header.
    int widest = columnTitleWidth(statusColumn);
    for (const QString &status : statuses)
        widest = qMax(widest, cellTextWidth(status));
    return widest;
}

int kestRune::nameColumnWish() const
{
    const QTableWidget *table = ui->tableWidget;
    const int icon = table->iconSize().isValid() ? table->iconSize().width()
                                                 : table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
    const int text = table->fontMetrics().averageCharWidth() * nameCharacters;
    // For an average character width of 7 and a 16-pixel icon, the wish is 16 plus the empty-cell
    // margins plus 224, and never less than 160.
    return qMax(narrowestName, icon + cellTextWidth(QString()) + text);
}

void kestRune::fitColumnsToTitles()
{
    const int narrowest = 70;
    // Every column except the name column gets at least 70 pixels or its title width; the status
    // and name columns are then set again from their own needs.
    for (int column = nameColumn + 1; column < ui->tableWidget->columnCount(); ++column)
        ui->tableWidget->setColumnWidth(column, qMax(narrowest, columnTitleWidth(column)));
    ui->tableWidget->setColumnWidth(statusColumn, statusColumnNeed());
    ui->tableWidget->setColumnWidth(nameColumn, nameColumnWish());
}

void kestRune::shareNameColumn()
{
    const QTableWidget *table = ui->tableWidget;
    int others = 0;
    for (int column = nameColumn + 1; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            others += table->columnWidth(column);
    }
    // What the window leaves, between a readable name and the name's wish:
    // on a narrow screen the table scrolls rather than cut every name.
    const int room = width() - listFrameWidth() - others;
    // Since the wish is never below 160, the bound is well formed. A room of 100 gives 160; a room
    // of 400 with a wish of 248 gives 248.
    ui->tableWidget->setColumnWidth(nameColumn, qBound(narrowestName, room, nameColumnWish()));
}

namespace {
// The widest node below parent, with the indentation of its depth.
int widestNode(const QTreeView *tree, const QModelIndex &parent, int depth)
{
    int widest = 0;
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex node = model->index(row, 0, parent);
        // Each level down adds one indentation, and the recursion covers every descendant.
        widest = qMax(widest, tree->sizeHintForIndex(node).width() + depth * tree->indentation());
        widest = qMax(widest, widestNode(tree, node, depth + 1));
    }
    return widest;
}
}

void kestRune::fitTreeToNodes()
{
    QTreeWidget *tree = ui->treeWidget;
    const int rootDecoration = tree->rootIsDecorated() ? tree->indentation() : 0;
    const int frame = 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
    const int needed = widestNode(tree, QModelIndex(), 0) + rootDecoration + frame;
    // The width only grows. Setting both the minimum and the maximum keeps the splitter from
    // narrowing the tree below its nodes.
    if (needed > tree->maximumWidth()) {
        tree->setMaximumWidth(needed);
        tree->setMinimumWidth(needed);
    }
}

int kestRune::firstStartWidth(int screenWidth) const
{
    const QToolBar *toolBar = ui->mainToolBar;
    const int toolBarNeed = toolBar->isHidden() ? 0 : toolBar->sizeHint().width();

    const QTableWidget *table = ui->tableWidget;
    int columns = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            columns += qMax(table->columnWidth(column), columnTitleWidth(column));
    }
    const int listNeed = listFrameWidth() + columns;

    // On a narrow screen the tool bar overflows and the table shrinks.
    return qMin(qMax(width(), qMax(toolBarNeed, listNeed)), screenWidth);
}

int kestRune::listFrameWidth() const
{
    const QTableWidget *table = ui->tableWidget;
    const int tableFrame = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    const int margins = 2 * ui->verticalLayout->contentsMargins().left()
                        + style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, ui->splitter_2);
    return ui->treeWidget->maximumWidth() + margins + tableFrame;
}

void kestRune::fitFirstStartWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the window's own width becomes the cap.
    const int screenWidth = screen ? screen->availableGeometry().width() : width();
    resize(firstStartWidth(screenWidth), height());
    shareNameColumn();
}

void kestRune::widenSegmentColumnFor(int column, const QString &text)
{
    QTableWidget *table = ui->tableWidget_2;
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
                        + table->showGrid();
    // Integer advances are used here, unlike cellTextWidth, and the column is only ever widened.
    const int needed = table->fontMetrics().horizontalAdvance(text) + margins;
    if (needed > table->columnWidth(column))
        table->setColumnWidth(column, needed);
}
