/*
 * Checks the batch download dialog. setUrls fills a three-column table of mark, address and file
 * type, and each row's mark shows as a yellow or white background. Row moves, deletion and
 * category filters change the marks. Start and Queue emit startBatchDownload with the marked
 * entries and then empty the dialog. A pattern's stars are expanded into the numbers of the
 * from..to range, and video links are parsed into lists of formats. init builds a fresh dialog
 * with set categories before every test and cleanup deletes it, so no state carries over.
 */
#include "dialogs/BatchDownload.h"
#include "ui_BatchDownload.h"

#include "settings/Categories.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestBatchDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileNameAndType_data();
    void fileNameAndType();
    void setUrlsMarksEveryRow();
    void rowShowsAnAddressWithoutItsLogin();
    void pageFullOfLinksFillsTheTableUpToTheBound();
    void clickOnTheMarkColumnToggles();
    void movingSwapsEntriesAndMarks();
    void deleteRemovesSelectedRows();
    void startAndQueueSendMarkedEntries_data();
    void startAndQueueSendMarkedEntries();
    void leavingEmptiesTheTable_data();
    void leavingEmptiesTheTable();

    void patternExpansion_data();
    void patternExpansion();
    void patternKeepsRowsWhenItStopsQualifying();
    void hugeDigitsStayBounded();
    void oversizedExpansionIsRefused_data();
    void oversizedExpansionIsRefused();
    void leavingFreesTheExpandedList();

    void categoryFilters();

    void videoIdParsing_data();
    void videoIdParsing();
    void videoFormatsFillTheTable();
    void parseDropsTheFormatsOfAnEarlierParse();

private:
    QStringList shownUrls() const;
    QList<bool> marks() const;
    void fillThreeRows();

    // Kept alive for the whole run, because the environment variables set in initTestCase point
    // into it.
    QTemporaryDir home;
    BatchDownload *dialog = nullptr;
    // Borrowed from the dialog and invalid once cleanup deletes it.
    Ui::BatchDownload *ui = nullptr;
};

void TestBatchDownload::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before any dialog or settings object is created, so stored settings land in the
    // temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

void TestBatchDownload::init()
{
    Categories categories;
    // Cleared first so only the lists below count. mp4 is both video and audio, and zip both
    // compressed and document, for the earlier-list-wins row.
    categories.clear();
    categories.compressed = QStringList{"zip", "gz"};
    categories.videos = QStringList{"mkv", "mp4"};
    categories.audio = QStringList{"mp3", "mp4"};
    categories.apps = QStringList{"deb"};
    categories.docs = QStringList{"pdf", "zip"};
    categories.images = QStringList{"png"};
    dialog = new BatchDownload;
    dialog->setCategories(categories);
    ui = dialog->ui;
}

void TestBatchDownload::cleanup()
{
    delete dialog;
    dialog = nullptr;
}

QStringList TestBatchDownload::shownUrls() const
{
    QStringList shown;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        shown << ui->tableWidget->item(row, 1)->text();
    return shown;
}

// A row's mark, checked to be consistent over its three cells and its icon.
QList<bool> TestBatchDownload::marks() const
{
    QList<bool> result;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        const QColor colour = ui->tableWidget->item(row, 0)->background().color();
        for (int column = 1; column < 3; ++column)
            [&] { QCOMPARE(ui->tableWidget->item(row, column)->background().color(), colour); }();
        // Only the two mark colours may appear.
        [&] { QVERIFY(colour == QColor(Qt::yellow) || colour == QColor(Qt::white)); }();
        result << (colour == QColor(Qt::yellow));
    }
    return result;
}

void TestBatchDownload::fillThreeRows()
{
    dialog->setUrls({"http://h/a.zip", "http://h/b.mkv", "http://h/c.pdf"});
}

void TestBatchDownload::fileNameAndType_data()
{
    // Columns are the address, the file name derived from it, and the text of its type cell.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("type");

    QTest::newRow("plain") << "http://h/dir/file.mkv" << "file.mkv" << "Videos (mkv)";
    // The suffix is matched regardless of case but shown as written.
    QTest::newRow("capital suffix") << "http://h/ARCHIVE.ZIP" << "ARCHIVE.ZIP" << "Compressed (ZIP)";
    // mp4 is in both the video and audio lists, and the type cell names Videos.
    QTest::newRow("earlier list wins") << "http://h/clip.mp4" << "clip.mp4" << "Videos (mp4)";
    QTest::newRow("no dot") << "http://h/README" << "README" << "Others";
    // With no name in the path, the fallback name download is used.
    QTest::newRow("ends in slash") << "http://h/dir/" << "download" << "Others";
    QTest::newRow("only a query") << "http://h/?x=1" << "download" << "Others";
    // The query is dropped from the name. php is in no list, so the type is Others with the
    // suffix.
    QTest::newRow("query cut") << "http://h/get.php?f=1" << "get.php" << "Others (php)";
    // The twice-encoded slash does not become a path separator; it ends up as an underscore in the
    // name.
    QTest::newRow("slash encoded twice") << "http://h/a%252Fb.zip" << "a_b.zip" << "Compressed (zip)";
    // An encoded backslash also becomes an underscore.
    QTest::newRow("backslash") << "http://h/a%5Cb.deb" << "a_b.deb" << "Applications (deb)";
    // Percent-encoded UTF-8 is decoded into the file name.
    QTest::newRow("utf-8") << "http://h/%E2%82%AC.png" << QString::fromUtf8("€.png") << "Images (png)";
}

void TestBatchDownload::fileNameAndType()
{
    QFETCH(QString, url);
    QFETCH(QString, fileName);
    QFETCH(QString, type);
    QCOMPARE(dialog->fileNameFromUrl(url), fileName);
    dialog->setUrls({url});
    QCOMPARE(ui->tableWidget->item(0, 2)->text(), type);
    QCOMPARE(int(ui->tableWidget->item(0, 2)->textAlignment()), 132);
}

void TestBatchDownload::setUrlsMarksEveryRow()
{
    // Unchecked first to show that setUrls checks All files again.
    ui->allFiles->setChecked(false);
    fillThreeRows();
    QCOMPARE(dialog->urls, shownUrls());
    QCOMPARE(marks(), QList<bool>({true, true, true}));
    QVERIFY(ui->allFiles->isChecked());
    QCOMPARE(ui->label->text(), QString("Total Links: 3"));
    // The mark column holds no text; the mark is only its background.
    QCOMPARE(ui->tableWidget->item(0, 0)->text(), QString());

    // An empty list leaves no rows and a count of 0.
    dialog->setUrls({});
    QCOMPARE(ui->tableWidget->rowCount(), 0);
    QCOMPARE(ui->label->text(), QString("Total Links: 0"));
}

// The row shows the address; Start still sends it whole, login and all.
void TestBatchDownload::rowShowsAnAddressWithoutItsLogin()
{
    const QString withLogin = QStringLiteral("http://user:secret@h/a.zip");
    dialog->setUrls({withLogin, QStringLiteral("http://h/b.mkv")});
    // In the displayed address, the login part is replaced by eleven asterisks.
    QCOMPARE(shownUrls(), QStringList({"http://***********@h/a.zip", "http://h/b.mkv"}));
    // The type still comes from the path.
    QCOMPARE(ui->tableWidget->item(0, 2)->text(), QStringLiteral("Compressed (zip)"));

    QSignalSpy sent(dialog, &BatchDownload::startBatchDownload);
    dialog->show();
    QTest::mouseClick(ui->ok, Qt::LeftButton);
    QCOMPARE(sent.size(), 1);
    // The emitted list holds both full addresses.
    QCOMPARE(sent.first().first().toStringList(), QStringList({withLogin, "http://h/b.mkv"}));
}

void TestBatchDownload::pageFullOfLinksFillsTheTableUpToTheBound()
{
    // A lowered bound, so the test needs only 100 links.
    dialog->mostLinks = 40;
    QStringList links;
    for (int i = 0; i < 100; ++i)
        links << QStringLiteral("http://h/%1.zip").arg(i);
    dialog->setUrls(links);
    QCOMPARE(ui->tableWidget->rowCount(), 40);
    // The first 40 are kept in order, and the other 60 are dropped from urls as well as from the
    // table.
    QCOMPARE(dialog->urls, links.mid(0, 40));
    QCOMPARE(ui->label->text(), QString("Too many links! The first 40 are shown."));

    // Exactly at the bound, the normal count is shown instead of the warning.
    dialog->setUrls(links.mid(0, 40));
    QCOMPARE(ui->label->text(), QString("Total Links: 40"));
}

void TestBatchDownload::clickOnTheMarkColumnToggles()
{
    fillThreeRows();
    // Clicks on the address and type columns leave the marks unchanged.
    dialog->on_tableWidget_cellClicked(1, 1);
    dialog->on_tableWidget_cellClicked(1, 2);
    QCOMPARE(marks(), QList<bool>({true, true, true}));
    // Only column 0 toggles the mark of its row.
    dialog->on_tableWidget_cellClicked(1, 0);
    QCOMPARE(marks(), QList<bool>({true, false, true}));
    // Toggling leaves the current cell in column 2.
    QCOMPARE(ui->tableWidget->currentColumn(), 2);
    dialog->on_tableWidget_cellClicked(1, 0);
    QCOMPARE(marks(), QList<bool>({true, true, true}));
}

void TestBatchDownload::movingSwapsEntriesAndMarks()
{
    fillThreeRows();
    // Row 1 is unmarked, so the move below must carry a false mark along with its entry.
    dialog->on_tableWidget_cellClicked(1, 0);
    ui->tableWidget->setCurrentCell(0, 0);
    // Down swaps the current row with the next one, together with its type and mark, and the
    // current row follows the entry.
    dialog->on_down_clicked();
    QCOMPARE(shownUrls(), QStringList({"http://h/b.mkv", "http://h/a.zip", "http://h/c.pdf"}));
    QCOMPARE(dialog->urls, shownUrls());
    QCOMPARE(ui->tableWidget->item(0, 2)->text(), QString("Videos (mkv)"));
    QCOMPARE(marks(), QList<bool>({false, true, true}));
    QCOMPARE(ui->tableWidget->currentRow(), 1);

    dialog->on_down_clicked();
    QCOMPARE(dialog->urls, QStringList({"http://h/b.mkv", "http://h/c.pdf", "http://h/a.zip"}));
    // Already on the last row, so Down changes nothing.
    dialog->on_down_clicked();
    QCOMPARE(dialog->urls, QStringList({"http://h/b.mkv", "http://h/c.pdf", "http://h/a.zip"}));

    ui->tableWidget->setCurrentCell(0, 0);
    // Already on the first row, so Up changes nothing.
    dialog->on_up_clicked();
    QCOMPARE(dialog->urls, QStringList({"http://h/b.mkv", "http://h/c.pdf", "http://h/a.zip"}));
    QCOMPARE(marks(), QList<bool>({false, true, true}));
}

void TestBatchDownload::deleteRemovesSelectedRows()
{
    dialog->setUrls({"http://h/0", "http://h/1", "http://h/2", "http://h/3", "http://h/4"});
    ui->tableWidget->clearSelection();
    // Rows 0, 2 and 3 are selected by hand, which leaves entries 1 and 4 after the deletion.
    for (int row : {0, 2, 3})
        ui->tableWidget->selectionModel()->select(ui->tableWidget->model()->index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dialog->on_del_clicked();
    QCOMPARE(dialog->urls, QStringList({"http://h/1", "http://h/4"}));
    QCOMPARE(shownUrls(), dialog->urls);
    QCOMPARE(ui->label->text(), QString("Total Links: 2"));

    ui->tableWidget->clearSelection();
    // With no selection, nothing is removed.
    dialog->on_del_clicked();
    QCOMPARE(dialog->urls.size(), 2);
    QCOMPARE(ui->label->text(), QString("Total Links: 2"));
}

void TestBatchDownload::startAndQueueSendMarkedEntries_data()
{
    QTest::addColumn<bool>("startNow");
    QTest::newRow("Start") << true;
    QTest::newRow("Queue") << false;
}

void TestBatchDownload::startAndQueueSendMarkedEntries()
{
    QFETCH(bool, startNow);
    fillThreeRows();
    // Row 1 is unmarked, so only the first and third entries are sent.
    dialog->on_tableWidget_cellClicked(1, 0);
    dialog->show();

    QStringList received;
    // Starts opposite to the expected value, so the check fails if the handler never runs.
    bool receivedStartNow = !startNow;
    bool queuedInside = false;
    connect(dialog, &BatchDownload::startBatchDownload, this,
            [&](QStringList entries, bool now, bool) {
                received = entries;
                receivedStartNow = now;
                // Records whether queued was set while the signal was delivered; only Queue sets
                // it.
                queuedInside = dialog->queued;
                // Reset so the second click below starts without the flag.
                dialog->queued = false;
            });
    QTest::mouseClick(startNow ? ui->ok : ui->queue, Qt::LeftButton);

    QCOMPARE(received, QStringList({"http://h/a.zip", "http://h/c.pdf"}));
    QCOMPARE(receivedStartNow, startNow);
    QCOMPARE(queuedInside, !startNow);
    QVERIFY(!dialog->isVisible());
    // Sending hides the dialog and empties both the table and urls.
    QCOMPARE(ui->tableWidget->rowCount(), 0);
    QVERIFY(dialog->urls.isEmpty());

    // Opened again and confirmed at once, nothing is left to send.
    dialog->show();
    QTest::mouseClick(ui->ok, Qt::LeftButton);
    // received was non-empty before, so this proves a second emission with an empty list.
    QVERIFY(received.isEmpty());
}

void TestBatchDownload::leavingEmptiesTheTable_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close button") << "close";
    QTest::newRow("Escape") << "escape";
}

void TestBatchDownload::leavingEmptiesTheTable()
{
    QFETCH(QString, way);
    fillThreeRows();
    // Set so the test can show that leaving resets it.
    dialog->youtubeFlag = true;
    dialog->show();
    QSignalSpy sent(dialog, &BatchDownload::startBatchDownload);
    // All three ways of leaving must have the same effect.
    if (way == "cancel")
        QTest::mouseClick(ui->cancel, Qt::LeftButton);
    else if (way == "close")
        dialog->close();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(ui->tableWidget->rowCount(), 0);
    QVERIFY(dialog->urls.isEmpty());
    QVERIFY(!dialog->youtubeFlag);
}

void TestBatchDownload::patternExpansion_data()
{
    // Columns are the pattern, the from..to range, the zero-padded width and the expected
    // addresses. An empty expectation means the pattern is refused and the earlier list stays.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("expected");

    // With width 2, the numbers 8 to 10 become 08, 09 and 10.
    QTest::newRow("padded") << "http://h/vid*.flv" << 8 << 10 << 2
                            << QStringList{"http://h/vid08.flv", "http://h/vid09.flv", "http://h/vid10.flv"};
    // Every star in the pattern receives the same number.
    QTest::newRow("two stars") << "http://h/*/p*.jpg" << 1 << 2 << 1
                               << QStringList{"http://h/1/p1.jpg", "http://h/2/p2.jpg"};
    // A number wider than the padding keeps all its digits.
    QTest::newRow("never cut") << "http://h/part*.r" << 100 << 100 << 1 << QStringList{"http://h/part100.r"};
    // ftp addresses are expanded as well.
    QTest::newRow("five digits") << "ftp://h/pic*.png" << 7 << 7 << 5 << QStringList{"ftp://h/pic00007.png"};
    // The pattern in this row has sixteen characters and is expanded. The next row's pattern is
    // one character shorter and is not.
    QTest::newRow("sixteen characters") << "http://h/abcd*.x" << 1 << 1 << 1 << QStringList{"http://h/abcd1.x"};
    QTest::newRow("fifteen characters") << "http://h/abc*.x" << 1 << 1 << 1 << QStringList();
    QTest::newRow("no star") << "http://h/abcdefgh.x" << 1 << 3 << 1 << QStringList();
    // Long enough, but without a scheme the pattern is refused.
    QTest::newRow("no scheme") << "h/abcdefghijklmn*.x" << 1 << 3 << 1 << QStringList();
    // The scheme is matched case-sensitively.
    QTest::newRow("scheme in capitals") << "HTTP://h/abcdefg*.x" << 1 << 3 << 1 << QStringList();
    // A from above to gives no addresses, and the earlier list stays.
    QTest::newRow("empty range") << "http://h/abcdef*.x" << 5 << 3 << 1 << QStringList();
}

void TestBatchDownload::patternExpansion()
{
    QFETCH(QString, pattern);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, digits);
    QFETCH(QStringList, expected);

    dialog->setUrls({"http://h/earlier.zip"});
    // The range boxes are set while the editor is still empty, so their own updates expand
    // nothing.
    ui->digits->setValue(digits);
    ui->to->setValue(to);
    ui->from->setValue(from);
    ui->lineEdit->setText(pattern);
    // setText does not emit textEdited, so the slot is called directly to expand once with all
    // values in place.
    dialog->on_lineEdit_textEdited(pattern);

    if (expected.isEmpty()) {
        QCOMPARE(dialog->urls, QStringList({"http://h/earlier.zip"}));
        QCOMPARE(shownUrls(), dialog->urls);
    } else {
        QCOMPARE(dialog->urls, expected);
        QCOMPARE(dialog->expandedUrls, expected);
        QCOMPARE(shownUrls(), expected);
        QVERIFY(!marks().contains(false));
    }
    // busy is cleared again after an expansion or a refusal.
    QVERIFY(!dialog->busy);
}

void TestBatchDownload::patternKeepsRowsWhenItStopsQualifying()
{
    ui->lineEdit->setText("http://h/file*.zip");
    // The range box expands the text in the editor. from stays 0, so 0 to 2 gives three addresses.
    ui->to->setValue(2);
    QCOMPARE(dialog->urls, QStringList({"http://h/file0.zip", "http://h/file1.zip", "http://h/file2.zip"}));

    // Position 14 is just after the star, so Backspace removes it.
    ui->lineEdit->setCursorPosition(14);
    QTest::keyClick(ui->lineEdit, Qt::Key_Backspace);
    QCOMPARE(ui->lineEdit->text(), QString("http://h/file.zip"));
    // A text without a star no longer qualifies, and the rows from the last expansion stay.
    QCOMPARE(dialog->urls.size(), 3);

    // The range boxes expand the current text too.
    QTest::keyClicks(ui->lineEdit, "*");
    // Typing puts the star back at position 13, and changing the width then expands with three
    // digits.
    ui->digits->setValue(3);
    QCOMPARE(dialog->urls.first(), QString("http://h/file000.zip"));
}

void TestBatchDownload::hugeDigitsStayBounded()
{
    ui->lineEdit->setText("http://h/file*.zip");
    ui->to->setValue(999);
    ui->digits->setValue(99999);
    // 0 to 999 gives 1000 addresses.
    QCOMPARE(dialog->urls.size(), 1000);
    // A width of 99999 is not applied in full; the padding is held to a bound, which keeps the
    // addresses short.
    QVERIFY(dialog->urls.last().size() < 64);
    QVERIFY(dialog->urls.last().endsWith("999.zip"));
}

void TestBatchDownload::oversizedExpansionIsRefused_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("digits");

    // A 434-character pattern over 100000 numbers is refused.
    QTest::newRow("long pattern, whole range") << "http://h/" + QString(420, 'a') + "*.zip" << 99999 << 1;
    // Each of the 4000 stars would be replaced by a number.
    QTest::newRow("many stars") << "http://h/" + QString(4000, '*') << 99999 << 1;
    // Fits with the five digits of 99999, not with sixteen.
    QTest::newRow("wide digits") << "http://h/" + QString(60, 'a') + "*.zip" << 99999 << 16;
}

void TestBatchDownload::oversizedExpansionIsRefused()
{
    QFETCH(QString, pattern);
    QFETCH(int, to);
    QFETCH(int, digits);

    // Text and width are set before the earlier list, so setUrls overwrites any expansion they
    // trigger.
    ui->lineEdit->setText(pattern);
    ui->digits->setValue(digits);
    dialog->setUrls({"http://h/earlier.zip"});
    // Raising to to 99999 makes the expansion too large, both through the spin box and through the
    // slot below.
    ui->to->setValue(to);
    dialog->on_lineEdit_textEdited(pattern);

    QCOMPARE(dialog->urls, QStringList({"http://h/earlier.zip"}));
    QCOMPARE(shownUrls(), dialog->urls);
    // A refused expansion leaves no expanded list behind.
    QVERIFY(dialog->expandedUrls.isEmpty());
    QCOMPARE(ui->label->text(), QString("The pattern gives too many links!"));
    QVERIFY(!dialog->busy);

    // A range that fits expands again.
    ui->to->setValue(2);
    // 0 to 2 gives three addresses, and the warning gives way to the count.
    QCOMPARE(dialog->urls.size(), 3);
    QCOMPARE(ui->label->text(), QString("Total Links: 3"));
}

void TestBatchDownload::leavingFreesTheExpandedList()
{
    ui->lineEdit->setText("http://h/file*.zip");
    ui->to->setValue(20);
    // 0 to 20 gives 21 expanded addresses.
    QCOMPARE(dialog->expandedUrls.size(), 21);
    dialog->show();
    QTest::mouseClick(ui->cancel, Qt::LeftButton);
    // Cancel frees the expanded list as well as the table.
    QVERIFY(dialog->expandedUrls.isEmpty());
    QVERIFY(dialog->urls.isEmpty());
}

void TestBatchDownload::categoryFilters()
{
    // The last address has no suffix and falls under Others.
    dialog->setUrls({"http://h/a.mkv", "http://h/b.zip", "http://h/c.mkv", "http://h/d"});

    ui->videos->setChecked(true);
    // While All files is checked, another filter changes nothing.
    QCOMPARE(marks(), QList<bool>({true, true, true, true}));

    ui->allFiles->setChecked(false);
    // Unchecking All files also unchecks the other filters and clears every mark.
    QVERIFY(!ui->videos->isChecked());
    QCOMPARE(marks(), QList<bool>({false, false, false, false}));

    ui->videos->setChecked(true);
    // Videos marks the two mkv rows.
    QCOMPARE(marks(), QList<bool>({true, false, true, false}));
    // The current row ends on row 2, the last one Videos marked.
    QCOMPARE(ui->tableWidget->currentRow(), 2);
    ui->others->setChecked(true);
    // Filters add up: Others marks the suffix-less row but not the zip row, whose type is
    // Compressed.
    QCOMPARE(marks(), QList<bool>({true, false, true, true}));
    ui->videos->setChecked(false);
    // Unchecking Videos removes only its own marks.
    QCOMPARE(marks(), QList<bool>({false, false, false, true}));

    ui->allFiles->setChecked(true);
    QCOMPARE(marks(), QList<bool>({true, true, true, true}));
    // All files marks everything and unchecks the single filters.
    QVERIFY(!ui->others->isChecked());
}

void TestBatchDownload::videoIdParsing_data()
{
    // Columns are the typed address and the expected video id, which is empty when the address is
    // rejected.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("videoId");

    // The id ends at the next &, and later parameters are ignored.
    QTest::newRow("watch page") << "https://www.youtube.com/watch?v=AbCdEfGhIjK&list=x&t=3" << "AbCdEfGhIjK";
    QTest::newRow("short link") << "http://youtu.be/AbCdEfGhIjK" << "AbCdEfGhIjK";
    QTest::newRow("embed") << "https://www.youtube.com/embed/AbCdEfGhIjK?rel=0" << "AbCdEfGhIjK";
    QTest::newRow("after &v=") << "http://www.youtube.com/watch?feature=x&v=AbCdEfGhIjK" << "AbCdEfGhIjK";
    // A slash later in the address, here inside another parameter, gets the address rejected.
    QTest::newRow("slash after the id") << "https://www.youtube.com/watch?v=AbCdEfGhIjK&r=a/b" << QString();
    QTest::newRow("no scheme") << "AbCdEfGhIjK" << QString();
    // A five-character id is rejected.
    QTest::newRow("too short") << "https://youtu.be/short" << QString();
}

void TestBatchDownload::videoIdParsing()
{
    QFETCH(QString, address);
    QFETCH(QString, videoId);
    QSignalSpy asked(dialog, &BatchDownload::parseYoutubeLink);
    dialog->setUrls({"http://h/earlier.zip"});
    ui->youtubeURL->setText(address);
    QTest::mouseClick(ui->parse, Qt::LeftButton);

    QVERIFY(dialog->youtubeFlag);
    // Parse sets the label to the bare prefix, with no number, in both outcomes.
    QCOMPARE(ui->label->text(), QString("Total Links: "));
    if (videoId.isEmpty()) {
        QCOMPARE(asked.count(), 0);
        QCOMPARE(ui->statusLabel->text(), QString("Invalid URL!"));
        QVERIFY(ui->parse->isEnabled());
        // A rejected address keeps the earlier row, while an accepted one clears the table as the
        // lookup runs.
        QCOMPARE(ui->tableWidget->rowCount(), 1);
    } else {
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), videoId);
        QCOMPARE(ui->statusLabel->text(), QString("Parsing ..."));
        QVERIFY(!ui->parse->isEnabled());
        QCOMPARE(ui->tableWidget->rowCount(), 0);
    }
}

void TestBatchDownload::videoFormatsFillTheTable()
{
    QList<YoutubeUrlInfo> formats;
    for (const auto &fields : QList<QStringList>{{"http://v/1", "Clip.mp4", "hd720", "video/mp4"},
                                                 {"http://v/2", "Clip.webm", "", "video/webm"},
                                                 {"http://v/3", "Clip.flv", "small", "video/x-flv"}}) {
        YoutubeUrlInfo format;
        format.url = fields.at(0);
        format.fileName = fields.at(1);
        format.quality = fields.at(2);
        format.mimeType = fields.at(3);
        formats << format;
    }
    // Hidden first, so the test shows that receiving formats reveals it again.
    ui->container->hide();
    dialog->youtubeFlag = true;
    dialog->busy = true;
    dialog->setYoutubeLinks(formats);

    QVERIFY(!ui->container->isHidden());
    QVERIFY(!dialog->busy);
    // Column 1 shows the file name of each format instead of its address.
    QCOMPARE(shownUrls(), QStringList({"Clip.mp4", "Clip.webm", "Clip.flv"}));
    // The type cell joins quality and MIME type with a comma, or shows the MIME type alone when
    // the quality is empty.
    QCOMPARE(ui->tableWidget->item(0, 2)->text(), QString("hd720, video/mp4"));
    QCOMPARE(ui->tableWidget->item(1, 2)->text(), QString("video/webm"));
    // Only the first format is marked.
    QCOMPARE(marks(), QList<bool>({true, false, false}));
    QCOMPARE(ui->label->text(), QString("Total Links: 3"));

    QSignalSpy sent(dialog, &BatchDownload::startBatchDownload);
    dialog->on_ok_clicked();
    QCOMPARE(sent.count(), 1);
    // The address and file name are sent joined by <***>, and the third signal argument is true.
    QCOMPARE(sent.first().at(0).toStringList(), QStringList({"http://v/1<***>Clip.mp4"}));
    QCOMPARE(sent.first().at(2).toBool(), true);
    // Sending resets youtubeFlag.
    QVERIFY(!dialog->youtubeFlag);
}

void TestBatchDownload::parseDropsTheFormatsOfAnEarlierParse()
{
    QList<YoutubeUrlInfo> formats;
    for (const QString &name : {"First.mp4", "Second.webm"}) {
        YoutubeUrlInfo format;
        format.url = "http://v/" + name;
        format.fileName = name;
        formats << format;
    }
    dialog->setYoutubeLinks(formats);
    QCOMPARE(dialog->urls.size(), 2);

    QSignalSpy asked(dialog, &BatchDownload::parseYoutubeLink);
    ui->youtubeURL->setText("https://www.youtube.com/watch?v=AbCdEfGhIjK");
    // A new parse drops the earlier formats and remembers the id it is waiting for.
    dialog->on_parse_clicked();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(dialog->awaitedVideoId, QString("AbCdEfGhIjK"));
    QCOMPARE(ui->tableWidget->rowCount(), 0);
    QVERIFY(dialog->urls.isEmpty());

    // The second lookup failed: Start has nothing to send.
    QSignalSpy sent(dialog, &BatchDownload::startBatchDownload);
    dialog->on_ok_clicked();
    QCOMPARE(sent.count(), 1);
    // Start sends an empty list and forgets the awaited id.
    QVERIFY(sent.first().at(0).toStringList().isEmpty());
    QVERIFY(dialog->awaitedVideoId.isEmpty());
}

// Widgets need the full application object.
QTEST_MAIN(TestBatchDownload)
#include "TestBatchDownload.moc"
