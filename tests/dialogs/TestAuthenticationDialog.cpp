/*
 * Drives the credentials dialog through requestCredentials and its named widgets. A request shows
 * the dialog for a download id. Ok emits authenticationParameters with the user, the password and
 * that id; cancel emits cancelDownload with the id and a message; Escape or close emit nothing.
 * Requests that arrive while one is open wait in pendingRequests, without repeats and without the
 * id already shown. The next one is shown after the current one is answered, with an emptied
 * password field and the user name kept.
 */
#include "dialogs/AuthenticationDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestAuthenticationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void okSendsTheTypedCredentials_data();
    void okSendsTheTypedCredentials();
    void cancelReportsTheFailure();
    void escapeAndCloseSendNothing();
    void eachRequestStartsWithAnEmptyPassword();
    void laterRequestsWaitTheirTurn();

private:
    static QLineEdit *field(AuthenticationDialog &dialog, const char *name);
    static void click(AuthenticationDialog &dialog, const char *name);
};

void TestAuthenticationDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

QLineEdit *TestAuthenticationDialog::field(AuthenticationDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

void TestAuthenticationDialog::click(AuthenticationDialog &dialog, const char *name)
{
    dialog.findChild<QPushButton *>(QLatin1String(name))->click();
}

void TestAuthenticationDialog::okSendsTheTypedCredentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    // Surrounding spaces are kept, so the values must arrive exactly as typed.
    QTest::newRow("typed") << QStringLiteral(" alice ") << QStringLiteral("s3cret ");
    // Empty fields still produce an answer.
    QTest::newRow("both empty") << QString() << QString();
}

void TestAuthenticationDialog::okSendsTheTypedCredentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);

    AuthenticationDialog dialog;
    QSignalSpy answered(&dialog, &AuthenticationDialog::authenticationParameters);
    QSignalSpy cancelled(&dialog, &AuthenticationDialog::cancelDownload);
    dialog.requestCredentials(7);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.downloadId, 7);
    field(dialog, "username")->setText(user);
    field(dialog, "password")->setText(password);

    click(dialog, "ok");

    QCOMPARE(answered.count(), 1);
    // The signal arguments come in the order user, password, download id.
    QCOMPARE(answered.first(), (QVariantList{user, password, 7}));
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(!dialog.isVisible());
}

void TestAuthenticationDialog::cancelReportsTheFailure()
{
    AuthenticationDialog dialog;
    QSignalSpy answered(&dialog, &AuthenticationDialog::authenticationParameters);
    QSignalSpy cancelled(&dialog, &AuthenticationDialog::cancelDownload);
    dialog.requestCredentials(3);

    click(dialog, "cancel");

    QCOMPARE(cancelled.count(), 1);
    // Cancel reports the id together with a fixed failure message.
    QCOMPARE(cancelled.first(), (QVariantList{3, QStringLiteral("Authentication Failed!")}));
    QCOMPARE(answered.count(), 0);
    QVERIFY(!dialog.isVisible());
}

void TestAuthenticationDialog::escapeAndCloseSendNothing()
{
    AuthenticationDialog dialog;
    QSignalSpy answered(&dialog, &AuthenticationDialog::authenticationParameters);
    QSignalSpy cancelled(&dialog, &AuthenticationDialog::cancelDownload);

    dialog.requestCredentials(1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());

    dialog.requestCredentials(2);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(!dialog.isVisible());

    // Neither way of closing answered or cancelled any request.
    QCOMPARE(answered.count() + cancelled.count(), 0);
}

void TestAuthenticationDialog::eachRequestStartsWithAnEmptyPassword()
{
    AuthenticationDialog dialog;
    dialog.requestCredentials(0);
    field(dialog, "username")->setText("alice");
    field(dialog, "password")->setText("for-server-a");
    click(dialog, "ok");

    // The user name is kept for the next request; the password is not.
    dialog.requestCredentials(1);

    QCOMPARE(field(dialog, "username")->text(), QStringLiteral("alice"));
    QVERIFY(field(dialog, "password")->text().isEmpty());
}

void TestAuthenticationDialog::laterRequestsWaitTheirTurn()
{
    AuthenticationDialog dialog;
    QSignalSpy answered(&dialog, &AuthenticationDialog::authenticationParameters);
    QSignalSpy cancelled(&dialog, &AuthenticationDialog::cancelDownload);

    dialog.requestCredentials(4);
    // The first 9 is queued behind the 4 being shown.
    dialog.requestCredentials(9);
    // The repeated 9 and the 4 already shown are not queued again, which leaves one pending entry.
    dialog.requestCredentials(9);
    dialog.requestCredentials(4);
    QCOMPARE(dialog.downloadId, 4);
    QCOMPARE(dialog.pendingRequests(), QList<int>{9});

    field(dialog, "password")->setText("pw-for-4");
    click(dialog, "ok");
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().at(2).toInt(), 4);

    // The next request is shown later from the event loop, not inside the click, hence the polling
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 5000);
    QCOMPARE(dialog.downloadId, 9);
    // The queued request starts with an empty password, even though one was typed for request 4.
    QVERIFY(field(dialog, "password")->text().isEmpty());
    QVERIFY(dialog.pendingRequests().isEmpty());

    click(dialog, "cancel");
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(cancelled.first().at(0).toInt(), 9);
    // Lets deferred events run. With nothing queued, the dialog stays hidden after the cancel.
    QCoreApplication::processEvents();
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestAuthenticationDialog)
#include "TestAuthenticationDialog.moc"
