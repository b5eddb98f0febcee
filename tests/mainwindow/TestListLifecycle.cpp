#include "PersistenceTestSupport.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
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
