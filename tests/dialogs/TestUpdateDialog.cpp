/*
 * Checks that the shown update dialog keeps its form's 325 by 88 size, growing only to its
 * layout's minimum size hint, cannot be resized, and gives its label at least the room that the
 * label's size hint asks for.
 */
#include "dialogs/UpdateDialog.h"
#include "ui_UpdateDialog.h"

#include <QLabel>
#include <QTest>

// The update notice.
class TestUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void keepsItsFormsSizeAndShowsTheWholeText();
};

void TestUpdateDialog::keepsItsFormsSizeAndShowsTheWholeText()
{
    UpdateDialog dialog;
    dialog.show();
    // Geometry is read only after the window is exposed, when its final size has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The form is 325 x 88; it only grows when its layout needs more.
    QVERIFY(dialog.width() >= 325 && dialog.height() >= 88);
    QCOMPARE(dialog.size(), QSize(325, 88).expandedTo(dialog.minimumSizeHint()));
    // Equal minimum and maximum sizes mean the window has a fixed size.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const QLabel *text = dialog.ui->label;
    QVERIFY(text->width() >= text->sizeHint().width());
    QVERIFY(text->height() >= text->sizeHint().height());
}

QTEST_MAIN(TestUpdateDialog)
#include "TestUpdateDialog.moc"
