#include "dialogs/DownInfoDialog.h"
#include "engine/CurrentDownloads.h"
#include "engine/FinishedDownloads.h"
#include "ui_DownInfoDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

// Showing a download's properties and writing the corrected address and
// referrer back into the bound record.
class TestDownInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsAnUnfinishedDownload();
    void showsAFinishedDownloadWhoseFileIsGone();
    void buttonsWriteBackOrLeaveTheRecord_data();
    void buttonsWriteBackOrLeaveTheRecord();
    void onlyTheLastShownRecordIsWritten();
    void escapeNeitherWritesNorResets();
    void okWithoutARecordOnlyResets();
    void namesFromRecordsShowAsTyped();
    void okLooksTheRecordUpAgain_data();
    void okLooksTheRecordUpAgain();
    void longAddressesShowTheirStart_data();
    void longAddressesShowTheirStart();

private:
    static CurrentDownloads unfinishedRecord(const QString &name = QStringLiteral("disk image.iso"));
    static FinishedDownloads finishedRecord(const QString &name = QStringLiteral("notes.pdf"));
    static void edit(DownInfoDialog &dialog, const QString &url, const QString &referrer);
    static void press(DownInfoDialog &dialog, QDialogButtonBox::StandardButton button);
    static void verifyReset(DownInfoDialog &dialog);
};

void TestDownInfoDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

CurrentDownloads TestDownInfoDialog::unfinishedRecord(const QString &name)
{
    CurrentDownloads record;
    record.fname = name;
    record.downId = QStringLiteral("12-12-2026 10:00:00") + name;
    record.fsize = QStringLiteral("1.50 GB");
    record.flocation = QStringLiteral("/home/user/Downloads/Compressed");
    record.statusText = QStringLiteral("Paused");
    record.durl = QStringLiteral("http://127.0.0.1/disk%20image.iso");
    record.referrer = QStringLiteral("http://127.0.0.1/list");
    return record;
}

FinishedDownloads TestDownInfoDialog::finishedRecord(const QString &name)
{
    FinishedDownloads record;
    record.name = name;
    record.size = QStringLiteral("120 KB");
    record.fileLocation = QStringLiteral("/nonexistent/Documents");
    record.fileUrl = QStringLiteral("/nonexistent/Documents/") + name;
    record.url = QStringLiteral("http://127.0.0.1/") + name;
    record.referrer = QStringLiteral("http://127.0.0.1/");
    return record;
}

void TestDownInfoDialog::edit(DownInfoDialog &dialog, const QString &url, const QString &referrer)
{
    dialog.ui->urlLabel->setText(url);
    dialog.ui->referrerLabel->setText(referrer);
}

void TestDownInfoDialog::press(DownInfoDialog &dialog, QDialogButtonBox::StandardButton button)
{
    dialog.ui->buttonBox->button(button)->click();
}

void TestDownInfoDialog::verifyReset(DownInfoDialog &dialog)
{
    for (const QString &text : {dialog.ui->nameLabel->text(), dialog.ui->sizeLabel->text(),
                                dialog.ui->locationLabel->text(), dialog.ui->statusLabel->text(),
                                dialog.ui->urlLabel->text(), dialog.ui->referrerLabel->text()})
        QCOMPARE(text, QStringLiteral("unknown"));
    QCOMPARE(dialog.ui->iconLabel->text(), QStringLiteral("Icon not available"));
    QVERIFY(dialog.ui->iconLabel->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!dialog.isBoundToCurrent());
    QVERIFY(!dialog.isBoundToFinished());
}

void TestDownInfoDialog::showsAnUnfinishedDownload()
{
    DownInfoDialog dialog;
    CurrentDownloads record = unfinishedRecord();
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    record.icon = QIcon(picture);

    dialog.showCurrent(record);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.ui->nameLabel->text(), record.fname);
    QCOMPARE(dialog.ui->sizeLabel->text(), record.fsize);
    QCOMPARE(dialog.ui->locationLabel->text(), record.flocation);
    QCOMPARE(dialog.ui->statusLabel->text(), record.statusText);
    QCOMPARE(dialog.ui->urlLabel->text(), record.durl);
    QCOMPARE(dialog.ui->referrerLabel->text(), record.referrer);
    QVERIFY(!dialog.ui->iconLabel->pixmap(Qt::ReturnByValue).isNull());
}

void TestDownInfoDialog::showsAFinishedDownloadWhoseFileIsGone()
{
    DownInfoDialog dialog;
    FinishedDownloads record = finishedRecord();

    dialog.showFinished(record);

    QCOMPARE(dialog.ui->nameLabel->text(), record.name);
    QCOMPARE(dialog.ui->sizeLabel->text(), record.size);
    QCOMPARE(dialog.ui->locationLabel->text(), record.fileLocation);
    QCOMPARE(dialog.ui->statusLabel->text(), QStringLiteral("Completed"));
    QCOMPARE(dialog.ui->urlLabel->text(), record.url);
    QCOMPARE(dialog.ui->referrerLabel->text(), record.referrer);
}

void TestDownInfoDialog::buttonsWriteBackOrLeaveTheRecord_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("ok");

    QTest::newRow("unfinished, OK") << false << true;
    QTest::newRow("unfinished, Cancel") << false << false;
    QTest::newRow("finished, OK") << true << true;
    QTest::newRow("finished, Cancel") << true << false;
}

void TestDownInfoDialog::buttonsWriteBackOrLeaveTheRecord()
{
    QFETCH(bool, finished);
    QFETCH(bool, ok);

    DownInfoDialog dialog;
    QList<CurrentDownloads> currentList{unfinishedRecord()};
    QList<FinishedDownloads> finishedList{finishedRecord()};
    dialog.setLists(&currentList, &finishedList);
    const CurrentDownloads &current = currentList.at(0);
    const FinishedDownloads &history = finishedList.at(0);
    const QString oldUrl = finished ? history.url : current.durl;
    const QString oldReferrer = finished ? history.referrer : current.referrer;
    if (finished)
        dialog.showFinished(history);
    else
        dialog.showCurrent(current);
    dialog.show();
    // Typed texts go back as they stand, blanks included.
    const QString newUrl = QStringLiteral(" http://127.0.0.1:8080/renewed?token=1 ");
    const QString newReferrer = QString();
    edit(dialog, newUrl, newReferrer);

    press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);

    const QString url = finished ? history.url : current.durl;
    const QString referrer = finished ? history.referrer : current.referrer;
    QCOMPARE(url, ok ? newUrl : oldUrl);
    QCOMPARE(referrer, ok ? newReferrer : oldReferrer);
    QVERIFY(!dialog.isVisible());
    verifyReset(dialog);
}

void TestDownInfoDialog::onlyTheLastShownRecordIsWritten()
{
    DownInfoDialog dialog;
    QList<CurrentDownloads> currentList{unfinishedRecord()};
    QList<FinishedDownloads> finishedList{finishedRecord()};
    dialog.setLists(&currentList, &finishedList);
    const CurrentDownloads &current = currentList.at(0);
    const FinishedDownloads &history = finishedList.at(0);
    const CurrentDownloads before = current;

    dialog.showCurrent(current);
    dialog.showFinished(history);
    edit(dialog, QStringLiteral("http://127.0.0.1/moved.pdf"), QStringLiteral("http://127.0.0.1/ref"));
    press(dialog, QDialogButtonBox::Ok);

    QCOMPARE(history.url, QStringLiteral("http://127.0.0.1/moved.pdf"));
    QCOMPARE(history.referrer, QStringLiteral("http://127.0.0.1/ref"));
    QCOMPARE(current.durl, before.durl);
    QCOMPARE(current.referrer, before.referrer);
}

void TestDownInfoDialog::escapeNeitherWritesNorResets()
{
    DownInfoDialog dialog;
    QList<CurrentDownloads> currentList{unfinishedRecord()};
    dialog.setLists(&currentList, nullptr);
    const CurrentDownloads &current = currentList.at(0);
    const QString oldUrl = current.durl;
    dialog.showCurrent(current);
    dialog.show();
    edit(dialog, QStringLiteral("http://127.0.0.1/typed"), QString());

    QTest::keyClick(&dialog, Qt::Key_Escape);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(current.durl, oldUrl);
    QCOMPARE(dialog.ui->nameLabel->text(), current.fname);
    QVERIFY(dialog.isBoundTo(current));

    FinishedDownloads history = finishedRecord();
    dialog.showFinished(history);
    QVERIFY(!dialog.isBoundToCurrent());
    QCOMPARE(dialog.ui->urlLabel->text(), history.url);
}

void TestDownInfoDialog::okWithoutARecordOnlyResets()
{
    DownInfoDialog dialog;
    dialog.show();
    edit(dialog, QStringLiteral("http://127.0.0.1/x"), QStringLiteral("r"));
    press(dialog, QDialogButtonBox::Ok);
    QVERIFY(!dialog.isVisible());
    verifyReset(dialog);
}

void TestDownInfoDialog::namesFromRecordsShowAsTyped()
{
    // A server picks the name: markup in it is shown, never rendered.
    DownInfoDialog dialog;
    for (QLabel *label : {dialog.ui->nameLabel, dialog.ui->sizeLabel, dialog.ui->statusLabel,
                          dialog.ui->locationLabel})
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
}

void TestDownInfoDialog::okLooksTheRecordUpAgain_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("written");

    for (const bool finished : {false, true}) {
        const char *kind = finished ? "finished" : "unfinished";
        QTest::addRow("%s, unchanged", kind) << finished << "none" << true;
        QTest::addRow("%s, another added in front", kind) << finished << "prepend" << true;
        QTest::addRow("%s, removed", kind) << finished << "remove" << false;
        QTest::addRow("%s, list emptied", kind) << finished << "clear" << false;
    }
}

// Records come and go while the dialog is open: OK writes into the shown
// record wherever it now is, and into nothing once it is gone.
void TestDownInfoDialog::okLooksTheRecordUpAgain()
{
    QFETCH(bool, finished);
    QFETCH(QString, change);
    QFETCH(bool, written);

    DownInfoDialog dialog;
    QList<CurrentDownloads> currentList{unfinishedRecord(QStringLiteral("a.iso")), unfinishedRecord(QStringLiteral("b.iso"))};
    QList<FinishedDownloads> finishedList{finishedRecord(QStringLiteral("a.pdf")), finishedRecord(QStringLiteral("b.pdf"))};
    dialog.setLists(&currentList, &finishedList);
    if (finished)
        dialog.showFinished(finishedList.at(1));
    else
        dialog.showCurrent(currentList.at(1));
    dialog.show();
    const QString typed = QStringLiteral("http://127.0.0.1/renewed");
    edit(dialog, typed, QStringLiteral("http://127.0.0.1/ref"));

    if (change == QLatin1String("prepend")) {
        currentList.prepend(unfinishedRecord(QStringLiteral("new.iso")));
        finishedList.prepend(finishedRecord(QStringLiteral("new.pdf")));
    } else if (change == QLatin1String("remove")) {
        currentList.removeAt(1);
        finishedList.removeAt(1);
    } else if (change == QLatin1String("clear")) {
        currentList.clear();
        finishedList.clear();
    }
    press(dialog, QDialogButtonBox::Ok);

    QStringList typedInto;
    for (const CurrentDownloads &record : qAsConst(currentList)) {
        if (record.durl == typed)
            typedInto << record.fname;
    }
    for (const FinishedDownloads &entry : qAsConst(finishedList)) {
        if (entry.url == typed)
            typedInto << entry.name;
    }
    const QString shown = finished ? QStringLiteral("b.pdf") : QStringLiteral("b.iso");
    QCOMPARE(typedInto, written ? QStringList{shown} : QStringList());
    verifyReset(dialog);
}

void TestDownInfoDialog::longAddressesShowTheirStart_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("unfinished") << false;
    QTest::newRow("finished") << true;
}

// Scheme and host tell a user where a download comes from: a long address
// opens at its start, also when the dialog is already open.
void TestDownInfoDialog::longAddressesShowTheirStart()
{
    QFETCH(bool, finished);
    const QString tail = QStringLiteral("/very/long/path").repeated(20) + QStringLiteral("/file.iso?token=abcdef");
    CurrentDownloads current = unfinishedRecord();
    current.durl = QStringLiteral("http://127.0.0.1:8080") + tail;
    current.referrer = QStringLiteral("http://127.0.0.2") + tail;
    FinishedDownloads history = finishedRecord();
    history.url = current.durl;
    history.referrer = current.referrer;

    DownInfoDialog dialog;
    for (int opening = 0; opening < 2; ++opening) {
        if (finished)
            dialog.showFinished(history);
        else
            dialog.showCurrent(current);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QLineEdit *field : {dialog.ui->urlLabel, dialog.ui->referrerLabel}) {
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(),
                     qPrintable(field->objectName()));
            QCOMPARE(field->cursorPosition(), 0);
            // The text is not scrolled: its first character sits at the field's left.
            const int cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            QVERIFY2(cursor < field->contentsRect().left() + 8,
                     qPrintable(QStringLiteral("%1 cursor at %2").arg(field->objectName()).arg(cursor)));
        }
        if (finished)
            history.url += QStringLiteral("&again");
        else
            current.durl += QStringLiteral("&again");
    }
}

QTEST_MAIN(TestDownInfoDialog)
#include "TestDownInfoDialog.moc"
