#include "VirtualScreen.h"
#include "WindowTestEnvironment.h"
#include "mainwindow/Translations.h"
#include "dialogs/startDownload.h"
#include "settings/Setting.h"
#include "ui_Setting.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QScreen>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {
const QSize smallScreen(800, 600);

QString describe(const QRect &rect)
{
    return QStringLiteral("%1 x %2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}
}

// The preferences dialog on a small screen under a window manager, whose
// title bar and frame take room of their own: all of the dialog, frame
// included, lies on the screen, and no button at its bottom is cut.
class TestFramedScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void preferencesFitWithTheirFrame_data();
    void preferencesFitWithTheirFrame();
    void newDownloadFitsWithItsAdvancedPart_data();
    void newDownloadFitsWithItsAdvancedPart();

private:
    void startAgainIn(const QString &language);
    // The window manager has put its frame around the window.
    static bool framed(const QWidget &window);
    static QRect availableArea();
    static QRect onScreen(const QWidget *widget);

    std::unique_ptr<WindowTestEnvironment> environment;
    QTranslator translator;
};

void TestFramedScreen::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    QCOMPARE(availableArea().size(), smallScreen);
}

void TestFramedScreen::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestFramedScreen::startAgainIn(const QString &language)
{
    environment->clearStores();
    environment->seedCurrentSchema();
    environment->seedPreferences({{QStringLiteral("currentLanguage"), language}});
    Translations::install(translator, language);
}

bool TestFramedScreen::framed(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle && handle->frameMargins().top() > 0;
}

QRect TestFramedScreen::availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect TestFramedScreen::onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

void TestFramedScreen::preferencesFitWithTheirFrame_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"English", "Deutsch", "Русский"})
        QTest::newRow(language) << QString::fromUtf8(language);
}

// The dialog is taller than the screen less a title bar: it is capped by the
// window manager's frame as well, also when it is opened again.
void TestFramedScreen::preferencesFitWithTheirFrame()
{
    QFETCH(QString, language);
    startAgainIn(language);
    Setting setting;
    const QRect area = availableArea();
    for (int opening = 0; opening < 2; ++opening) {
        setting.show();
        QVERIFY(QTest::qWaitForWindowExposed(&setting));
        QTRY_VERIFY2(framed(setting), "no window manager framed the window "
                                      "(twm comes with the test packages of scripts/install-deps.sh)");
        QTRY_VERIFY2(area.contains(setting.frameGeometry()), qPrintable(describe(setting.frameGeometry())));
        for (const QAbstractButton *button : setting.ui->buttonBox->buttons()) {
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(onScreen), qPrintable(button->text() + QLatin1Char(' ') + describe(onScreen)));
            QVERIFY(button->height() >= button->minimumSizeHint().height());
        }
        setting.hide();
    }
}

void TestFramedScreen::newDownloadFitsWithItsAdvancedPart_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"English", "العربية", "简体中文", "Italiano", "Czech", "Français",
                                 "Português Brasileiro", "বাংলা", "Español", "فارسی", "Türkçe", "Polski", "Русский",
                                 "Deutsch", "Nederlands", "Кыргызча", "Indonesian", "Ukranian"})
        QTest::newRow(language) << QString::fromUtf8(language);
}

// With its advanced part open the New Download dialog is taller than the
// screen less a title bar: all of it stays on the screen, and every field of
// the advanced part, the last ones too, can be brought into sight there.
void TestFramedScreen::newDownloadFitsWithItsAdvancedPart()
{
    QFETCH(QString, language);
    startAgainIn(language);
    startDownload dialog;
    const auto field = [&dialog](const char *name) { return dialog.findChild<QWidget *>(QLatin1String(name)); };
    auto *more = dialog.findChild<QAbstractButton *>(QStringLiteral("moreButton"));
    const QRect area = availableArea();
    for (int opening = 0; opening < 2; ++opening) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY2(framed(dialog), "no window manager framed the window "
                                     "(twm comes with the test packages of scripts/install-deps.sh)");
        more->setChecked(true);
        QTRY_VERIFY2(area.contains(dialog.frameGeometry()), qPrintable(describe(dialog.frameGeometry())));
        for (const char *name : {"referrer", "checksum", "userAgent", "maxSpeed", "ok"}) {
            QWidget *shown = field(name);
            shown->setFocus();
            QTRY_VERIFY2(area.contains(onScreen(shown)), qPrintable(QLatin1String(name) + QLatin1Char(' ')
                                                                    + describe(onScreen(shown))));
            QVERIFY(shown->height() >= shown->minimumSizeHint().height());
        }
        more->setChecked(false);
        QTRY_VERIFY2(area.contains(dialog.frameGeometry()), qPrintable(describe(dialog.frameGeometry())));
        dialog.hide();
    }
}

// The whole program runs on a virtual screen of 800 x 600 with a window manager.
int main(int argc, char *argv[])
{
    VirtualScreen screen(smallScreen);
    if (!screen.isRunning()) {
        qCritical("%s", qPrintable(screen.error()));
        return 1;
    }
    if (!screen.startWindowManager()) {
        qCritical("no window manager started");
        return 1;
    }
    QApplication application(argc, argv);
    TestFramedScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "TestFramedScreen.moc"
