/*
 * Checks how the about dialog switches between its stacked pages. It opens on page 0, and the
 * credits and license buttons each show their own page. A second press of the button whose page is
 * shown returns to page 0. The page shown at close is still shown when the dialog is reopened.
 */
#include "dialogs/AboutDialog.h"
#include "ui_AboutDialog.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// Page switching of the about box.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheVersionOnTheFirstPage();
    void buttonsToggleTheirPages_data();
    void buttonsToggleTheirPages();
    void reopeningKeepsThePageShownAtClose();
};

void TestAboutDialog::showsTheVersionOnTheFirstPage()
{
    AboutDialog about;
    QCOMPARE(about.ui->stackedWidget->currentIndex(), 0);
    QCOMPARE(about.ui->label_3->text(), QStringLiteral("4.8.108 (stable)"));
}

void TestAboutDialog::buttonsToggleTheirPages_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");

    QTest::newRow("credits") << QStringList{"credits_button"} << 1;
    // Pressing credits a second time goes back to the first page.
    QTest::newRow("credits twice") << QStringList{"credits_button", "credits_button"} << 0;
    QTest::newRow("license") << QStringList{"License_button"} << 2;
    QTest::newRow("credits then license") << QStringList{"credits_button", "License_button"} << 2;
    // Pressing License while its page is shown returns to page 0, whatever was shown before.
    QTest::newRow("credits, license, license")
        << QStringList{"credits_button", "License_button", "License_button"} << 0;
    QTest::newRow("license then credits") << QStringList{"License_button", "credits_button"} << 1;
}

void TestAboutDialog::buttonsToggleTheirPages()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);

    AboutDialog about;
    for (const QString &name : clicks)
        about.findChild<QPushButton *>(name)->click();
    QCOMPARE(about.ui->stackedWidget->currentIndex(), page);
}

void TestAboutDialog::reopeningKeepsThePageShownAtClose()
{
    AboutDialog about;
    about.show();
    about.ui->credits_button->click();
    about.ui->close_button->click();
    QVERIFY(!about.isVisible());

    about.show();
    // Hiding and showing again does not reset the page to 0.
    QCOMPARE(about.ui->stackedWidget->currentIndex(), 1);
}

QTEST_MAIN(TestAboutDialog)
#include "TestAboutDialog.moc"
