#include "PersistenceTestSupport.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace PersistenceTestSupport;

// A download's life across the list: its end survives a kill at any moment,
// starts of many downloads at once keep to the limit of simultaneous
// downloads, and an ended download gives back every thread it used.
class TestListLifecycle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir downloads;

    static int threadCount()
    {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    }

    void prepareWindow(kestRune &window, int limit)
    {
        Ui::Setting *preferences = window.settings.ui;
        preferences->savefilesto->setText(downloads.path());
        preferences->shwstdd->setChecked(false);
        preferences->AllDownSamDir->setChecked(true);
        preferences->CategDown->setChecked(false);
        preferences->Rename->setChecked(true);
        preferences->sdcd->setChecked(false);
        preferences->snocod->setChecked(false);
        preferences->snoe->setChecked(false);
        preferences->execCommand->clear();
        preferences->maxconcurr->setValue(limit);
    }

    static int statusCount(const kestRune &window, int status)
    {
        return int(std::count_if(window.currentList.cbegin(), window.currentList.cend(),
                                 [status](const CurrentDownloads &download) { return download.cstatus == status; }));
    }

    static bool allEnded(const kestRune &window, int count)
    {
        return window.currentList.size() == count
               && statusCount(window, DownloadStatus::Completed) + statusCount(window, DownloadStatus::Failed) == count;
    }

private slots:
    void initTestCase()
    {
        isolate(home);
        QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    }

    void init()
    {
        clearStores();
        seedPreferences();
    }

    void startsOfManyDownloadsKeepToTheLimit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("limit");
        // The limit a command leaves: a resume by hand lets one saved download
        // start at once, whole sets wait for slots.
        QTest::addColumn<int>("limitAfter");
        // Every download was paused at exit, else they were stopped in all ways.
        QTest::addColumn<bool>("savedOnly");
        QTest::newRow("resume all, limit 2") << "All Downloads" << 2 << 2 << false;
        QTest::newRow("resume all, limit 5") << "All Downloads" << 5 << 5 << false;
        QTest::newRow("resume all paused") << "Paused" << 2 << 2 << true;
        QTest::newRow("scheduled start") << "scheduler" << 2 << 2 << true;
        QTest::newRow("resume of a selection") << "selection" << 2 << 3 << false;
        QTest::newRow("batch started at once") << "batch" << 2 << 2 << false;
    }

    void startsOfManyDownloadsKeepToTheLimit()
    {
        QFETCH(QString, command);
        QFETCH(int, limit);
        QFETCH(int, limitAfter);
        QFETCH(bool, savedOnly);
        const int count = 10;
        TestHttpServer server;
        TestHttpRoute slow = TestHttpRoute::content(TestPayload::bytes(200000, 3));
        slow.bytesPerSecond = 1000000;
        slow.writeSize = 8192;
        server.setRoute("/file.bin", slow);
        for (int i = 0; i < count; ++i)
            server.setRoute(QStringLiteral("/set-%1.bin").arg(i).toLatin1(), slow);
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/file.bin")).toString();

        kestRune window;
        prepareWindow(window, limit);
        window.settings.ui->queueBox->setCurrentIndex(0);
        window.settings.ui->maxconcurrS->setValue(limit);
        // One download runs already and counts towards the limit.
        window.startDownloadFromBrowser(url);
        const QList<int> stopped = {DownloadStatus::PausedAtExit, DownloadStatus::QueuedAtExit, DownloadStatus::Failed,
                                    DownloadStatus::Cancelled};
        // A batch brings its links; the other commands find stopped downloads.
        const bool batch = command == QLatin1String("batch");
        QStringList links;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("set-%1.bin").arg(i);
            const QString link = server.url(QLatin1Char('/') + name).toString();
            if (batch) {
                links << link;
                continue;
            }
            CurrentDownloads download = record(name, savedOnly ? int(DownloadStatus::PausedAtExit) : stopped.at(i % 4));
            download.durl = link;
            download.flocation = downloads.path();
            download.furl = downloads.path() + QLatin1Char('/') + name;
            window.currentList << download;
        }
        window.showAllDownloads();

        int most = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &window, [&] { most = std::max(most, window.currentDownloads()); });
        watch.start(1);
        if (command == QLatin1String("scheduler")) {
            window.startAllScheduledDownloads();
        } else if (batch) {
            window.batchDownload.ui->maxconcurrB_2->setValue(count);
            window.startBatchDownload(links, true);
        } else if (command == QLatin1String("selection")) {
            QTableWidget *table = window.ui->tableWidget;
            table->setCurrentCell(0, 0);
            table->setRangeSelected(QTableWidgetSelectionRange(0, 0, count, table->columnCount() - 1), true);
            window.on_actionResume_triggered();
        } else {
            QAction entry(command);
            window.startAllDownloads(&entry);
        }
        most = std::max(most, window.currentDownloads());
        QCOMPARE(window.settings.ui->maxconcurr->value(), limitAfter);
        QCOMPARE(most, limitAfter);
        // The others wait, queued or still stopped.
        QCOMPARE(statusCount(window, DownloadStatus::Running), limitAfter);

        QTRY_VERIFY_WITH_TIMEOUT(statusCount(window, DownloadStatus::Completed) == count + 1, 60000);
        QCOMPARE(most, limitAfter);
        for (const CurrentDownloads &download : qAsConst(window.currentList))
            QCOMPARE(QFileInfo(download.furl).size(), qint64(200000));
    }

    // Completed and failed downloads, more than the slots serve at once, so
    // that slots pass from one download to the next and fall idle at the end.
    void endedDownloadsGiveBackTheirThreads()
    {
        TestHttpServer server;
        server.setRoute("/part.bin", TestHttpRoute::content(TestPayload::bytes(3 * 1024 * 1024, 5)));
        server.setRoute("/gone.bin", TestHttpRoute::statusOnly(404));
        QVERIFY(server.start());
        kestRune window;
        prepareWindow(window, 5);

        // One download first, so that what the network layer keeps for the
        // whole program is there before the idle figure is taken.
        window.startDownloadFromBrowser(server.url(QStringLiteral("/part.bin")).toString());
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, 1), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.slotThread[0].isRunning(), 5000);
        const int idle = threadCount();

        const int count = 20;
        for (int i = 0; i < count; ++i) {
            const QString path = i % 4 == 3 ? QStringLiteral("/gone.bin") : QStringLiteral("/part.bin");
            window.startDownloadFromBrowser(server.url(path).toString());
        }
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, count + 1), 60000);
        QCOMPARE(statusCount(window, DownloadStatus::Failed), count / 4);
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= idle + 1, 10000);
        QVERIFY(window.retiredWorkers.isEmpty());

        // A slot whose thread ended serves the next download.
        window.startDownloadFromBrowser(server.url(QStringLiteral("/part.bin")).toString());
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, count + 2), 30000);
        QCOMPARE(window.currentList.first().cstatus, int(DownloadStatus::Completed));
    }
};

QTEST_MAIN(TestListLifecycle)
#include "TestListLifecycle.moc"
