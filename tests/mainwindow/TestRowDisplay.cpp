/*
 * Each test builds a fresh kestRune window over isolated stores, drives it through its tree nodes,
 * context menu, segment table and preferences dialog, and checks what those widgets display. init
 * clears the stores and seeds the preferences before it constructs the window, and cleanup
 * destroys the window, so no state carries from one test function to the next. Small static
 * helpers read back the status column, the ticked speed actions and the names on the Queue page.
 */
#include "PersistenceTestSupport.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace PersistenceTestSupport;

// What the window shows about a download is what the download is doing: the
// row after a resume, the ticked speed limit, the Queue page's list.
class TestRowDisplay : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case; initTestCase hands it to isolate before any window exists.
    QTemporaryDir home;
    // The window under test. init replaces it and cleanup releases it, so each test function
    // starts from a newly loaded window.
    QScopedPointer<kestRune> current;

    static void showNode(kestRune &window, const QString &text)
    {
        QTreeWidget *tree = window.ui->treeWidget;
        // Matches the node text exactly at any depth. A failed QVERIFY marks the test failed but
        // returns only from this helper.
        const QList<QTreeWidgetItem *> items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(items.size() == 1);
        tree->setCurrentItem(items.first());
        // setCurrentItem does not emit the tree's click signal, so the click slot is called
        // directly to apply the node.
        window.actionTreeItem_clicked();
    }

    static QString statusAt(const kestRune &window, int row)
    {
        // Reads column 2 of the table as the status. A row with no item there yields an empty
        // string.
        const QTableWidgetItem *item = window.ui->tableWidget->item(row, 2);
        return item ? item->text() : QString();
    }

    static QStringList tickedSpeeds(const kestRune &window)
    {
        QStringList ticked;
        // Gathers the checked speed actions in menu order, so tests can compare with an exact
        // list. The list is empty when nothing is ticked.
        for (const QAction *entry : window.speedActions) {
            if (entry->isChecked())
                ticked << entry->text();
        }
        return ticked;
    }

    static QStringList queueNames(const kestRune &window)
    {
        QStringList shown;
        // Reads column 0 of the preferences dialog's table. Every row must have an item in that
        // column.
        const QTableWidget *table = window.settings.ui->tableWidget;
        for (int row = 0; row < table->rowCount(); ++row)
            shown << table->item(row, 0)->text();
        return shown;
    }

private slots:
    void initTestCase() { isolate(home); }

    void init()
    {
        // The stores are emptied and seeded before construction, so the new window loads only the
        // seeded preferences.
        clearStores();
        seedPreferences();
        current.reset(new kestRune);
    }

    void cleanup() { current.reset(); }

    void aResumedRowSaysItDownloads_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("startNow");
        QTest::newRow("scheduled start, all downloads") << "All Downloads" << false;
        QTest::newRow("scheduled start, paused node") << "Paused" << false;
        QTest::newRow("Start now") << "All Downloads" << true;
    }

    void aResumedRowSaysItDownloads()
    {
        QFETCH(QString, node);
        QFETCH(bool, startNow);
        kestRune &window = *current;
        const int index = addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 0);
        // Sets a status text that differs from "Downloading ...". The last check can then show
        // that the row was rewritten on resume.
        window.currentList[index].statusText = QStringLiteral("Paused ...");
        showNode(window, node);
        QCOMPARE(statusAt(window, 0), QStringLiteral("Paused ..."));

        if (startNow) {
            window.settings.ui->startNow->click();
        } else {
            // Scheduled path: the paused record is the only scheduled row, and
            // startNextScheduledDownload must report that it started it.
            window.scheduledRows = {index};
            QVERIFY(window.startNextScheduledDownload());
        }
        // Both the record's state and visible row 0 must change, under whichever node is shown.
        QCOMPARE(window.currentList.at(index).cstatus, int(DownloadStatus::Running));
        QCOMPARE(statusAt(window, 0), QStringLiteral("Downloading ..."));
    }

    void speedMenuTicksTheLimitInForce_data()
    {
        QTest::addColumn<bool>("slotted");
        QTest::addColumn<int>("defaultLimit");
        QTest::addColumn<int>("workerLimit");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("recordLimit");
        QTest::addColumn<QStringList>("ticked");

        // Worked cases: 250 matches no action text, so nothing is ticked. Choice 1 with limit 50
        // ticks "50 KB/s" even though the default is 300. A stopped row shows its own limit of 700
        // over the default of 10, or the default when its own limit is 0.
        QTest::newRow("running under the default limit") << true << 300 << 300 << 11 << 0 << QStringList{"300 KB/s"};
        QTest::newRow("running unlimited") << true << 0 << 0 << 11 << 0 << QStringList{"Unlimited!"};
        QTest::newRow("default limit not in the list") << true << 250 << 250 << 11 << 0 << QStringList{};
        QTest::newRow("chosen limit") << true << 300 << 50 << 1 << 50 << QStringList{"50 KB/s"};
        QTest::newRow("stopped, restarts under the default") << false << 10 << 0 << 11 << 0 << QStringList{"10 KB/s"};
        QTest::newRow("stopped with its own limit") << false << 10 << 0 << 11 << 700 << QStringList{"700 KB/s"};
    }

    void speedMenuTicksTheLimitInForce()
    {
        QFETCH(bool, slotted);
        QFETCH(int, defaultLimit);
        QFETCH(int, workerLimit);
        QFETCH(int, choice);
        QFETCH(int, recordLimit);
        QFETCH(QStringList, ticked);
        kestRune &window = *current;
        window.settings.ui->maxSpeed->setValue(defaultLimit);
        int index = 0;
        if (slotted) {
            index = addSlottedRecord(window, QStringLiteral("a.iso"), DownloadStatus::Running, 0);
            // A running download's limit is set on its slot's worker, and the menu must tick that
            // limit.
            window.slotWorker[0]->speedLimit = workerLimit;
        } else {
            // The unslotted download is appended as a Failed record at index 0, with no worker.
            window.currentList << record(QStringLiteral("a.iso"), DownloadStatus::Failed);
        }
        window.currentList[index].speedChoice = choice;
        window.currentList[index].speedLimit = recordLimit;
        // A stale tick from another row must not survive.
        window.speedActions.at(5)->setChecked(true);
        window.showAllDownloads();
        // Row 0 is made current so the context menu acts on this download.
        window.ui->tableWidget->setCurrentCell(0, 0);

        // The popup runs its own event loop, so contextMenu would block. A repeating 5 ms timer
        // closes the active popup so the call returns.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        closer.start(5);
        window.contextMenu();
        QCOMPARE(tickedSpeeds(window), ticked);

        // The check is repeated under the node that matches the record's state, with the stale
        // tick set again, so the result cannot depend on which view filled the table.
        showNode(window, slotted ? QStringLiteral("Running") : QStringLiteral("Failed"));
        window.speedActions.at(5)->setChecked(true);
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.contextMenu();
        QCOMPARE(tickedSpeeds(window), ticked);
    }

    // A server that refuses ranges: the one segment's row keeps status,
    // speed and amount apart, and its amount with the note shows whole.
    void segmentRowOfADownloadWithoutResume()
    {
        kestRune &window = *current;
        addSlottedRecord(window, QStringLiteral("plain.iso"), DownloadStatus::Running, 0);
        window.showAllDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);
        // Fills the segment table for the current row and flags the slot's worker as showing its
        // segments.
        window.displaySegments();
        QVERIFY(window.slotWorker[0]->segmentsShown);

        // Uses DownloadThread's translation context so the note matches the text that class would
        // produce.
        const QString downloaded = QStringLiteral("1023.5 MB")
                                   + DownloadThread::tr(" (no resume support)");
        // Status, speed, amount and host go in in that order. The segment row must list them as
        // amount, speed, status, host.
        window.showProgress(QStringLiteral("Downloading"), QStringLiteral("512 KB/s"), downloaded,
                            QStringLiteral("127.0.0.1"), 0, 0);
        const QTableWidget *segments = window.ui->tableWidget_2;
        QStringList row;
        for (int column = 0; column < segments->columnCount(); ++column)
            row << (segments->item(0, column) ? segments->item(0, column)->text() : QString());
        QCOMPARE(row, (QStringList{downloaded, "512 KB/s", "Downloading", "127.0.0.1"}));
        // The amount column must be wider than the whole text with its note, so nothing is cut
        // off.
        QVERIFY(segments->columnWidth(0) > segments->fontMetrics().horizontalAdvance(downloaded));
    }

    void queuePageShowsTheListWhenThePreferencesOpenOnIt()
    {
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("first.iso"), DownloadStatus::Queued)
                           << record(QStringLiteral("second.iso"), DownloadStatus::Paused);
        // Opening through the scheduler action fills the Queue page from currentList as it is at
        // that moment.
        window.on_actionScheduler_triggered();
        QCOMPARE(queueNames(window), (QStringList{"first.iso", "second.iso"}));
        window.settings.close();

        // Marks first.iso Completed and adds third.iso. The next opening must rebuild the list,
        // dropping the completed record and showing the new queued one.
        window.currentList[0].cstatus = DownloadStatus::Completed;
        window.currentList << record(QStringLiteral("third.iso"), DownloadStatus::Queued);
        window.on_actionSettings_triggered();
        // The settings action must bring the dialog up on stack index 5, and that page's list must
        // already reflect the changed records.
        QCOMPARE(window.settings.ui->stackedWidget->currentIndex(), 5);
        QCOMPARE(queueNames(window), (QStringList{"second.iso", "third.iso"}));
        window.settings.close();
    }
};

// Supplies main with an application object, which the widgets, popups and timers need.
QTEST_MAIN(TestRowDisplay)
#include "TestRowDisplay.moc"
