/*
 * Drives the mirror editor dialog through its button box and the keyboard. On Ok, the typed lines
 * replace the mirrors list: each line is trimmed, blank lines are dropped, and exact duplicates
 * are removed, keeping first occurrences in order. Ok also emits updateUrl once, clears the editor
 * and hides the dialog. Cancel clears the editor and hides, but keeps the list and emits nothing.
 * Escape hides and leaves both the editor text and the list as they were.
 */
#include "dialogs/AddMirrorDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestAddMirrorDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void confirmCleansTheList_data();
    void confirmCleansTheList();
    void cancelKeepsThePreviousList();
    void escapeKeepsEditorAndList();

private:
    static QPlainTextEdit *editor(AddMirrorDialog &dialog);
    static void press(AddMirrorDialog &dialog, QDialogButtonBox::StandardButton which);
};

void TestAddMirrorDialog::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so anything the dialog stores stays out
    // of the user's files.
    QStandardPaths::setTestModeEnabled(true);
}

QPlainTextEdit *TestAddMirrorDialog::editor(AddMirrorDialog &dialog)
{
    // Found by object name, so renaming the widget in the form breaks these lookups.
    return dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
}

void TestAddMirrorDialog::press(AddMirrorDialog &dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    box->button(which)->click();
}

void TestAddMirrorDialog::confirmCleansTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    // An empty editor empties the list, replacing the preset old entry.
    QTest::newRow("empty editor") << QString() << QStringList();
    QTest::newRow("identical lines")
        << "http://a/f\nhttp://b/f\nhttp://a/f" << QStringList{"http://a/f", "http://b/f"};
    QTest::newRow("trailing line feed") << "http://a/f\n" << QStringList{"http://a/f"};
    QTest::newRow("blank first line") << "   \nhttp://b/f" << QStringList{"http://b/f"};
    // Lines are trimmed before duplicates are compared, so a surrounding tab or spaces do not
    // create a second entry.
    QTest::newRow("duplicates differing in blanks")
        << " http://a/f \nhttp://a/f\t" << QStringList{"http://a/f"};
    // Duplicate detection is case-sensitive.
    QTest::newRow("case differs") << "http://a/F\nhttp://a/f" << QStringList{"http://a/F", "http://a/f"};
}

void TestAddMirrorDialog::confirmCleansTheList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    AddMirrorDialog dialog;
    // Preset so each test can tell a replaced list from a kept one.
    dialog.mirrors = QStringList{"http://old/f"};
    dialog.show();
    editor(dialog)->setPlainText(typed);
    QSignalSpy confirmed(&dialog, &AddMirrorDialog::updateUrl);

    press(dialog, QDialogButtonBox::Ok);

    QCOMPARE(dialog.mirrors, expected);
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(editor(dialog)->toPlainText().isEmpty());
    QVERIFY(!dialog.isVisible());
}

void TestAddMirrorDialog::cancelKeepsThePreviousList()
{
    AddMirrorDialog dialog;
    dialog.mirrors = QStringList{"http://old/f"};
    dialog.show();
    editor(dialog)->setPlainText("http://new/f");
    QSignalSpy confirmed(&dialog, &AddMirrorDialog::updateUrl);

    press(dialog, QDialogButtonBox::Cancel);

    QCOMPARE(dialog.mirrors, QStringList{"http://old/f"});
    QCOMPARE(confirmed.count(), 0);
    QVERIFY(editor(dialog)->toPlainText().isEmpty());
    QVERIFY(!dialog.isVisible());
}

void TestAddMirrorDialog::escapeKeepsEditorAndList()
{
    AddMirrorDialog dialog;
    dialog.mirrors = QStringList{"http://old/f"};
    dialog.show();
    editor(dialog)->setPlainText("http://typed/f");
    QSignalSpy confirmed(&dialog, &AddMirrorDialog::updateUrl);

    // Unlike Cancel, Escape keeps the typed text.
    QTest::keyClick(&dialog, Qt::Key_Escape);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(editor(dialog)->toPlainText(), QStringLiteral("http://typed/f"));
    QCOMPARE(dialog.mirrors, QStringList{"http://old/f"});
    QCOMPARE(confirmed.count(), 0);
}

QTEST_MAIN(TestAddMirrorDialog)
#include "TestAddMirrorDialog.moc"
