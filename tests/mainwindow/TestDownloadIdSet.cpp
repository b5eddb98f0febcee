#include "mainwindow/DownloadIdSet.h"

#include "engine/SegmentRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A record in the segment-state file names the file of the download it was
// written for: a new download never gets its id, while a download loaded
// from the list keeps the id its records were written under.
class TestDownloadIdSet : public QObject
{
    Q_OBJECT

private:
    static SafeFileOpen::Identity fileNumbered(quint64 inode)
    {
        SafeFileOpen::Identity identity;
        identity.device = 2049;
        identity.inode = inode;
        identity.birthKnown = true;
        identity.birth = 1765000000000000000;
        return identity;
    }

private slots:
    void idsARecordMayHoldAreNotGivenToANewDownload()
    {
        QTemporaryDir dir;
        QFile file(SegmentRecord::filePath(dir.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A whole record of one id, and a note of another cut short by a kill.
        file.write(SegmentRecord::format(QStringLiteral("14-12-2026 10:00:00a.bin"), {{0, 10, 5}}, fileNumbered(3),
                                         QStringLiteral("/d/a.bin")));
        file.write(SegmentRecord::format(QStringLiteral("14-12-2026 10:00:00e.bin_2"), {{0, 10, 5}}, fileNumbered(6),
                                         QStringLiteral("/d/e.bin")));
        file.write("\nfile:14-12-2026 10:00:00b.bin<*>2049,4,17650");
        file.write("\n\npath:14-12-2026 10:00:00f.bin<*>/d/f");
        file.close();
        SegmentRecord::learnIds(dir.path());
        QVERIFY(SegmentRecord::noteFile(dir.path(), QStringLiteral("14-12-2026 10:00:01c.bin"), fileNumbered(5)));

        DownloadIdSet ids;
        QCOMPARE(ids.claim(QStringLiteral("14-12-2026 10:00:00a.bin")), QStringLiteral("14-12-2026 10:00:00a.bin_2"));
        QCOMPARE(ids.claim(QStringLiteral("14-12-2026 10:00:00b.bin")), QStringLiteral("14-12-2026 10:00:00b.bin_2"));
        QCOMPARE(ids.claim(QStringLiteral("14-12-2026 10:00:01c.bin")), QStringLiteral("14-12-2026 10:00:01c.bin_2"));
        QCOMPARE(ids.claim(QStringLiteral("14-12-2026 10:00:00f.bin")), QStringLiteral("14-12-2026 10:00:00f.bin_2"));
        QCOMPARE(ids.unused(QStringLiteral("14-12-2026 10:00:02d.bin")), QStringLiteral("14-12-2026 10:00:02d.bin"));

        DownloadIdSet loaded;
        QCOMPARE(loaded.claimLoaded(QStringLiteral("14-12-2026 10:00:00a.bin")),
                 QStringLiteral("14-12-2026 10:00:00a.bin"));
        QCOMPARE(loaded.claimLoaded(QStringLiteral("14-12-2026 10:00:00a.bin")),
                 QStringLiteral("14-12-2026 10:00:00a.bin_2"));
        // A duplicate loaded id is renamed past the ids a record names: that
        // record is another download's, listed later or not at all.
        QCOMPARE(loaded.claimLoaded(QStringLiteral("14-12-2026 10:00:00e.bin")),
                 QStringLiteral("14-12-2026 10:00:00e.bin"));
        QCOMPARE(loaded.claimLoaded(QStringLiteral("14-12-2026 10:00:00e.bin")),
                 QStringLiteral("14-12-2026 10:00:00e.bin_3"));
        QCOMPARE(loaded.claimLoaded(QStringLiteral("14-12-2026 10:00:00e.bin_2")),
                 QStringLiteral("14-12-2026 10:00:00e.bin_2"));
    }
};

QTEST_GUILESS_MAIN(TestDownloadIdSet)
#include "TestDownloadIdSet.moc"
