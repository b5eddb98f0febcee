/*
 * Qt Test cases for the queue editor on Setting's scheduler page. Each test builds
 * CurrentDownloads records and prepares the dialog through openWith, the way the main window
 * would. It then drives the up, down, delete, reset, OK and start-now buttons and checks three
 * things: the table rows, the names and renumbered schedOrder values in customQueue, and what
 * saveQueueChanges hands back. Queue index 0 shows a read-only default view. Index 1 fills
 * customQueue with editable entries. Completed and running entries appear in neither view. init
 * clears the stores before every test, so no stored preference carries over.
 */
#include "SettingTestSupport.h"

#include "ui_Setting.h"

#include <QSignalSpy>

using namespace SettingTestSupport;

namespace {
// Row of listWidget that selects the queue page. The status numbers below are only the cstatus
// values the tests use, and the tests expect only completed and running to be hidden.
const int schedulerPage = 5;
const int completed = 0;
const int running = 2;
const int paused = 3;
const int queued = 6;

// Builds an entry whose downId and statusText are derived from the name, so table cells can be
// matched back to their record. By default an entry is queued, in queue 0, with a large
// schedOrder.
CurrentDownloads record(const QString &name, int status = queued, int queueNum = 0, int schedOrder = 10000)
{
    CurrentDownloads download;
    download.fname = name;
    download.downId = QStringLiteral("id-") + name;
    download.statusText = QStringLiteral("status of ") + name;
    download.cstatus = status;
    download.queueNum = queueNum;
    download.schedOrder = schedOrder;
    return download;
}

QStringList names(const QList<CurrentDownloads> &list)
{
    QStringList result;
    for (const CurrentDownloads &download : list)
        result << download.fname;
    return result;
}

QList<int> orders(const QList<CurrentDownloads> &list)
{
    QList<int> result;
    for (const CurrentDownloads &download : list)
        result << download.schedOrder;
    return result;
}

// Reads column 0 of every table row, in display order, and assumes each row has an item there.
QStringList shownNames(const Setting &setting)
{
    QStringList result;
    QTableWidget *table = setting.ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row)
        result << table->item(row, 0)->text();
    return result;
}

// What the main window does before it shows the dialog from a menu.
void openWith(Setting &setting, const QList<CurrentDownloads> &downloads, int queueIndex)
{
    // queuePagePrepared and defaultQueue must be set before the page switch below, because the
    // queue table is built from them when the page is entered.
    setting.queuePagePrepared = true;
    setting.defaultQueue = downloads;
    setting.ui->queueBox->setCurrentIndex(queueIndex);
    setting.show();
    // Selecting row 0 first guarantees a real change of current row, so the switch to the
    // scheduler page takes effect even if that page was already current.
    setting.ui->listWidget->setCurrentRow(0);
    setting.ui->listWidget->setCurrentRow(schedulerPage);
}

// True only when all four editing buttons are enabled, which the tests expect only in the custom
// view.
bool editingEnabled(const Setting &setting)
{
    return setting.ui->up->isEnabled() && setting.ui->down->isEnabled() && setting.ui->del->isEnabled()
           && setting.ui->Reset->isEnabled();
}
}

class TestSettingQueue : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void viewsLeaveOutCompletedAndRunning();
    void customQueueIsSortedBySchedOrder_data();
    void customQueueIsSortedBySchedOrder();
    void movesFollowTheEntry();
    void movesPastTheEndsChangeNothing();
    void deleteRemovesTheSelectedRows();
    void resetThenOkHandsBackTheDefaultOrder();
    void changeIsHandedBackOnce();
    void loadingTheQueueChoiceDuringConstructionShowsNothing();
    void startNowSavesThenStarts();
};

void TestSettingQueue::init()
{
    clearStores();
}

// In the default view the completed and running entries are hidden, editing is disabled and
// start-now stays enabled. The status text sits centred in column 2. Switching to queue 1 copies
// the same three entries into customQueue with queueNum 1 and orders 0, 1, 2, enables editing and
// selects row 0.
void TestSettingQueue::viewsLeaveOutCompletedAndRunning()
{
    const QList<CurrentDownloads> downloads = {record("a"), record("done", completed), record("b", paused),
                                               record("busy", running), record("c")};
    Setting setting;
    openWith(setting, downloads, 0);
    QCOMPARE(shownNames(setting), (QStringList{"a", "b", "c"}));
    QVERIFY(!setting.ui->up->isEnabled() && !setting.ui->Reset->isEnabled());
    QVERIFY(setting.ui->startNow->isEnabled());
    QCOMPARE(setting.ui->tableWidget->item(1, 2)->text(), QStringLiteral("status of b"));
    QCOMPARE(setting.ui->tableWidget->item(1, 2)->textAlignment(), int(Qt::AlignCenter));

    setting.ui->queueBox->setCurrentIndex(1);
    QCOMPARE(shownNames(setting), (QStringList{"a", "b", "c"}));
    QCOMPARE(names(setting.customQueue), (QStringList{"a", "b", "c"}));
    QCOMPARE(orders(setting.customQueue), (QList<int>{0, 1, 2}));
    for (const CurrentDownloads &entry : qAsConst(setting.customQueue))
        QCOMPARE(entry.queueNum, 1);
    QVERIFY(editingEnabled(setting));
    QCOMPARE(setting.ui->tableWidget->currentRow(), 0);
}

// Both rows fit swapping the smallest remaining order into the next slot, keeping the first value
// found on a tie. For orders 5, 5, 1 the list [P5,Q5,R1] becomes [R1,Q5,P5], then Q5 is kept
// before P5, giving R, Q, P. For 7, 2, 2 the list [P7,Q2,R2] becomes [Q2,P7,R2], then [Q2,R2,P7].
void TestSettingQueue::customQueueIsSortedBySchedOrder_data()
{
    QTest::addColumn<QList<int>>("schedOrders");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("ties keep the earlier candidate") << QList<int>{5, 5, 1} << QStringList{"R", "Q", "P"};
    QTest::newRow("smallest first") << QList<int>{7, 2, 2} << QStringList{"Q", "R", "P"};
}

void TestSettingQueue::customQueueIsSortedBySchedOrder()
{
    QFETCH(QList<int>, schedOrders);
    QFETCH(QStringList, order);
    // Entry x stays in queue 0, so it is expected to be left out once other entries already belong
    // to queue 1.
    const QList<CurrentDownloads> downloads = {record("P", queued, 1, schedOrders.at(0)), record("x"),
                                               record("Q", paused, 1, schedOrders.at(1)),
                                               record("R", queued, 1, schedOrders.at(2))};
    Setting setting;
    openWith(setting, downloads, 1);
    QCOMPARE(names(setting.customQueue), order);
    QCOMPARE(orders(setting.customQueue), (QList<int>{0, 1, 2}));
    QCOMPARE(shownNames(setting), order);
}

// The completed entry is hidden, so A starts at row 0. The current row follows the moved entry
// after each click, so repeated clicks keep moving the same entry. After the moves, orders are
// renumbered to match the new positions.
void TestSettingQueue::movesFollowTheEntry()
{
    const QList<CurrentDownloads> downloads = {record("done", completed), record("A"), record("B"), record("C")};
    Setting setting;
    openWith(setting, downloads, 1);

    setting.ui->tableWidget->setCurrentCell(0, 0);
    setting.ui->down->click();
    QCOMPARE(shownNames(setting), (QStringList{"B", "A", "C"}));
    QCOMPARE(setting.ui->tableWidget->currentRow(), 1);
    setting.ui->down->click();
    QCOMPARE(shownNames(setting), (QStringList{"B", "C", "A"}));
    setting.ui->up->click();
    setting.ui->up->click();
    QCOMPARE(shownNames(setting), (QStringList{"A", "B", "C"}));
    QCOMPARE(setting.ui->tableWidget->currentRow(), 0);
    QCOMPARE(names(setting.customQueue), (QStringList{"A", "B", "C"}));
    QCOMPARE(orders(setting.customQueue), (QList<int>{0, 1, 2}));
}

void TestSettingQueue::movesPastTheEndsChangeNothing()
{
    Setting setting;
    openWith(setting, {record("A"), record("B")}, 1);
    // Cleared after opening, so only the clicks below could set the flag.
    setting.customQueueChanged = false;

    setting.ui->tableWidget->setCurrentCell(0, 0);
    setting.ui->up->click();
    setting.ui->tableWidget->setCurrentCell(1, 0);
    setting.ui->down->click();
    // With no current cell, both buttons must do nothing.
    setting.ui->tableWidget->setCurrentCell(-1, -1);
    setting.ui->up->click();
    setting.ui->down->click();

    QCOMPARE(names(setting.customQueue), (QStringList{"A", "B"}));
    QVERIFY(!setting.customQueueChanged);
}

// A single delete removes the current row and leaves row 0 current. Selecting rows 1 to 3 (C, D,
// E) then removes all three at once, and B is renumbered to order 0.
void TestSettingQueue::deleteRemovesTheSelectedRows()
{
    Setting setting;
    openWith(setting, {record("done", completed), record("A"), record("B"), record("C"), record("D"), record("E")}, 1);
    QTableWidget *table = setting.ui->tableWidget;

    table->setCurrentCell(0, 0);
    setting.ui->del->click();
    QCOMPARE(names(setting.customQueue), (QStringList{"B", "C", "D", "E"}));
    QCOMPARE(table->currentRow(), 0);

    table->clearSelection();
    table->selectRow(1);
    // MultiSelection makes the next selectRow calls add rows to the selection instead of replacing
    // it.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->selectRow(2);
    table->selectRow(3);
    setting.ui->del->click();
    QCOMPARE(names(setting.customQueue), QStringList{"B"});
    QCOMPARE(orders(setting.customQueue), QList<int>{0});
    QCOMPARE(shownNames(setting), QStringList{"B"});
    QCOMPARE(table->currentRow(), 0);
}

void TestSettingQueue::resetThenOkHandsBackTheDefaultOrder()
{
    Setting setting;
    QSignalSpy handedBack(&setting, &Setting::saveQueueChanges);
    QList<CurrentDownloads> received;
    connect(&setting, &Setting::saveQueueChanges, this,
            [&received](QList<CurrentDownloads> *queue) { received = *queue; });
    openWith(setting, {record("A", queued, 1, 2), record("B", queued, 1, 0), record("busy", running, 1, 1),
                       record("C", paused)}, 1);
    // A has order 2 and B has order 0. busy is running and C is in queue 0, so neither joins the
    // custom view.
    QCOMPARE(names(setting.customQueue), (QStringList{"B", "A"}));

    // Reset brings back every eligible entry in default order, including C. OK then hands that
    // list back once, renumbered and moved into queue 1.
    setting.ui->Reset->click();
    QCOMPARE(shownNames(setting), (QStringList{"A", "B", "C"}));
    setting.ui->buttonBox->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(handedBack.count(), 1);
    QCOMPARE(names(received), (QStringList{"A", "B", "C"}));
    QCOMPARE(orders(received), (QList<int>{0, 1, 2}));
    for (const CurrentDownloads &entry : qAsConst(received))
        QCOMPARE(entry.queueNum, 1);
}

// OK emits the address of customQueue itself and clears customQueueChanged. When the dialog is
// reopened and confirmed without preparing the queue page again, nothing is emitted a second time.
void TestSettingQueue::changeIsHandedBackOnce()
{
    Setting setting;
    QSignalSpy handedBack(&setting, &Setting::saveQueueChanges);
    QList<CurrentDownloads> *pointer = nullptr;
    connect(&setting, &Setting::saveQueueChanges, this,
            [&pointer](QList<CurrentDownloads> *queue) { pointer = queue; });
    openWith(setting, {record("A"), record("B")}, 1);
    setting.ui->tableWidget->setCurrentCell(0, 0);
    setting.ui->down->click();

    setting.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(handedBack.count(), 1);
    QCOMPARE(pointer, &setting.customQueue);
    QVERIFY(!setting.customQueueChanged);

    // Opened again on another page with a newer list: nothing stale is replayed.
    setting.defaultQueue = {record("C")};
    setting.show();
    setting.ui->listWidget->setCurrentRow(0);
    setting.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(handedBack.count(), 1);
}

// A stored queueBox of 1 is applied while the dialog is being built. With no defaultQueue yet,
// that must not fill the table, set the changed flag or populate customQueue.
void TestSettingQueue::loadingTheQueueChoiceDuringConstructionShowsNothing()
{
    writePreferences({{"queueBox", 1}});
    Setting setting;
    QCOMPARE(setting.ui->queueBox->currentIndex(), 1);
    QCOMPARE(setting.ui->tableWidget->rowCount(), 0);
    QVERIFY(!setting.customQueueChanged);
    QVERIFY(setting.customQueue.isEmpty());
}

void TestSettingQueue::startNowSavesThenStarts()
{
    Setting setting;
    QStringList emitted;
    // These functors take no arguments; Qt accepts connecting them to signals that have arguments.
    connect(&setting, &Setting::saveQueueChanges, this, [&emitted] { emitted << "saveQueueChanges"; });
    connect(&setting, &Setting::applySettings, this, [&emitted] { emitted << "applySettings"; });
    connect(&setting, &Setting::startNow, this, [&emitted] { emitted << "startNow"; });
    openWith(setting, {record("A")}, 1);
    setting.ui->maxconcurrS->setValue(7);

    // Start-now must hand back the queue, then apply the settings, then start, in that order. It
    // also hides the dialog and stores both the concurrency value and the queue choice.
    setting.ui->startNow->click();
    QCOMPARE(emitted, (QStringList{"saveQueueChanges", "applySettings", "startNow"}));
    QVERIFY(!setting.isVisible());
    QCOMPARE(storedPreference("maxconcurrS").toInt(), 7);
    QCOMPARE(storedPreference("queueBox").toInt(), 1);
}

KESTRUNE_SETTINGS_TEST_MAIN(TestSettingQueue)
#include "TestSettingQueue.moc"
