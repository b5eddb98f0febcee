/*
 * Checks the floating status icon and the grabber label by building them directly and feeding them
 * synthetic mouse events. Each window reads its starting place from its own settings store when it
 * is constructed, and the drag test expects that place to be stored again by the time the window
 * is gone. For that reason the home directories are moved into a temporary folder once, and both
 * stores are emptied before every test. The icon's tooltip is followed through setStatusText,
 * which ignores text while a drag or its menu is under way. The grabber's click menu, hide timer
 * and close action are reached through their public members.
 */
#include "dialogs/GrabberWidget.h"
#include "dialogs/WidgetIcon.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>

// The floating status icon and the grabber label: their remembered places,
// dragging, and the grabber's click menu and closing.
class TestFloatingWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startsAtTheStoredPlace_data();
    void startsAtTheStoredPlace();
    void dragIsRememberedAcrossRestarts_data();
    void dragIsRememberedAcrossRestarts();
    void statusTextsAreDroppedWhileDragging();
    void statusTextsAreDroppedWhileTheMenuIsOpen();
    void grabberOpensItsMenuOnAClick_data();
    void grabberOpensItsMenuOnAClick();
    void grabberPressRestartsTheHideTimer();
    void grabberClosesByTimerOrCommand();
    void iconTooltipKeepsTheTooltipColours();

private:
    static std::unique_ptr<QLabel> makeWindow(const QString &kind);
    static void sendMouse(QWidget *window, QEvent::Type type, QPoint global, Qt::MouseButtons held);
    static void drag(QWidget *window, QPoint from, QPoint to);

    QTemporaryDir home;
};

// Runs once, before any settings are touched, so the stores the windows read and write are created
// under the temporary folder rather than the user's own configuration.
void TestFloatingWindows::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
}

// Runs before every test function and every data row, so a place stored by one drag or one data
// row is never read as the starting place of the next window.
void TestFloatingWindows::init()
{
    for (const char *store : {"Widget", "GrabberWidget"}) {
        QSettings settings(QStringLiteral("KestRune/Settings"), QLatin1String(store));
        settings.clear();
    }
}

// Any kind other than "Widget" yields the grabber.
std::unique_ptr<QLabel> TestFloatingWindows::makeWindow(const QString &kind)
{
    if (kind == QLatin1String("Widget"))
        return std::unique_ptr<QLabel>(new WidgetIcon);
    return std::unique_ptr<QLabel>(new GrabberWidget);
}

// The local position is the global one minus the window's position. For a window at (100,100), a
// press at (150,115) lands at (50,15). Moves carry no changing button, while presses and releases
// use the left one. held lists the buttons still down after the event, so a release passes none.
void TestFloatingWindows::sendMouse(QWidget *window, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(global - window->pos()), QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// Sends one move halfway before the end. QPoint division rounds, so going from (5,6) to (640,480)
// passes (323,243).
void TestFloatingWindows::drag(QWidget *window, QPoint from, QPoint to)
{
    sendMouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Values are stored as strings. With nothing stored, the icon starts at (0,0) and the grabber at
// (100,100). A stored grabber x of 0 still gives 100. Fractions are cut toward zero: 12.9 becomes
// 12 and -3.7 becomes -3. An unreadable coordinate falls back to its default on that axis only.
void TestFloatingWindows::startsAtTheStoredPlace_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QVariant>("storedX");
    QTest::addColumn<QVariant>("storedY");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("icon, no store") << "Widget" << QVariant() << QVariant() << QPoint(0, 0);
    QTest::newRow("grabber, no store") << "GrabberWidget" << QVariant() << QVariant() << QPoint(100, 100);
    QTest::newRow("grabber, x at zero") << "GrabberWidget" << QVariant("0") << QVariant("250") << QPoint(100, 250);
    QTest::newRow("icon, fractions cut toward zero")
        << "Widget" << QVariant("12.9") << QVariant("-3.7") << QPoint(12, -3);
    QTest::newRow("icon, unreadable") << "Widget" << QVariant("left") << QVariant("40") << QPoint(0, 40);
    QTest::newRow("grabber, unreadable") << "GrabberWidget" << QVariant("top") << QVariant("7") << QPoint(100, 7);
}

void TestFloatingWindows::startsAtTheStoredPlace()
{
    QFETCH(QString, store);
    QFETCH(QVariant, storedX);
    QFETCH(QVariant, storedY);
    QFETCH(QPoint, expected);

    if (storedX.isValid()) {
        QSettings settings(QStringLiteral("KestRune/Settings"), store);
        settings.setValue(QStringLiteral("posX"), storedX);
        settings.setValue(QStringLiteral("posY"), storedY);
    }

    const std::unique_ptr<QLabel> window = makeWindow(store);
    QCOMPARE(window->pos(), expected);
    // The size does not depend on the place that was read.
    const QSize expectedSize = store == QLatin1String("Widget") ? QSize(50, 50) : QSize(300, 30);
    QCOMPARE(window->size(), expectedSize);
}

void TestFloatingWindows::dragIsRememberedAcrossRestarts_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("icon") << "Widget";
    QTest::newRow("grabber") << "GrabberWidget";
}

// The grip sits 5 right of and 6 below the corner, and the window keeps it under the pointer, so a
// drop at (640,480) puts the corner at (635,474). The inner scope destroys the first window before
// the store is read and a second window is built.
void TestFloatingWindows::dragIsRememberedAcrossRestarts()
{
    QFETCH(QString, store);
    {
        const std::unique_ptr<QLabel> window = makeWindow(store);
        const QPoint grip = window->pos() + QPoint(5, 6);
        drag(window.get(), grip, QPoint(640, 480));
        QCOMPARE(window->pos(), QPoint(635, 474));
    }
    QSettings settings(QStringLiteral("KestRune/Settings"), store);
    QCOMPARE(settings.value(QStringLiteral("posX")).toString(), QStringLiteral("635"));
    QCOMPARE(settings.value(QStringLiteral("posY")).toString(), QStringLiteral("474"));

    const std::unique_ptr<QLabel> restarted = makeWindow(store);
    QCOMPARE(restarted->pos(), QPoint(635, 474));
}

// Text set during the drag is thrown away, not deferred. After the release, tipText still holds
// the earlier text, and only text set later is shown.
void TestFloatingWindows::statusTextsAreDroppedWhileDragging()
{
    WidgetIcon icon;
    icon.setStatusText(QStringLiteral("2 downloads running"));
    QCOMPARE(icon.toolTip(), QStringLiteral("2 downloads running"));

    sendMouse(&icon, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    sendMouse(&icon, QEvent::MouseMove, QPoint(30, 30), Qt::LeftButton);
    icon.setStatusText(QStringLiteral("while dragging"));
    QCOMPARE(icon.tipText, QStringLiteral("2 downloads running"));
    QCOMPARE(icon.toolTip(), QStringLiteral("2 downloads running"));

    sendMouse(&icon, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::NoButton);
    QCOMPARE(icon.tipText, QStringLiteral("2 downloads running"));
    icon.setStatusText(QStringLiteral("after the drag"));
    QCOMPARE(icon.toolTip(), QStringLiteral("after the drag"));
}

void TestFloatingWindows::statusTextsAreDroppedWhileTheMenuIsOpen()
{
    QMenu trayMenu;
    trayMenu.addAction(QStringLiteral("Show"));
    WidgetIcon icon;
    icon.menu = &trayMenu;
    icon.show();

    icon.showContextMenu(QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(trayMenu.isVisible(), 5000);
    icon.setStatusText(QStringLiteral("while the menu is open"));
    // While the menu is up, the tooltip stays at the icon's initial text.
    QCOMPARE(icon.toolTip(), QStringLiteral("No active downloads!"));

    trayMenu.hide();
    icon.setStatusText(QStringLiteral("menu closed"));
    QCOMPARE(icon.toolTip(), QStringLiteral("menu closed"));

    // A second opening arranges the same re-enabling, once.
    icon.showContextMenu(QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(trayMenu.isVisible(), 5000);
    trayMenu.hide();
    // Closing the menu after a second opening must leave tooltips switched on.
    QVERIFY(icon.toolTipsOn);
}

// Only the release point matters. Moving away and releasing back at the pressed point (150,115) is
// a click, while releasing at (190,140) is a drag.
void TestFloatingWindows::grabberOpensItsMenuOnAClick_data()
{
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("menuOpens");

    const QPoint start(150, 115);
    QTest::newRow("click") << QList<QPoint>() << start << true;
    QTest::newRow("moved and back") << QList<QPoint>{QPoint(190, 140)} << start << true;
    QTest::newRow("drag") << QList<QPoint>{QPoint(190, 140)} << QPoint(190, 140) << false;
}

void TestFloatingWindows::grabberOpensItsMenuOnAClick()
{
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, release);
    QFETCH(bool, menuOpens);

    GrabberWidget grabber;
    grabber.show();
    sendMouse(&grabber, QEvent::MouseButtonPress, QPoint(150, 115), Qt::LeftButton);
    for (const QPoint &point : moves)
        sendMouse(&grabber, QEvent::MouseMove, point, Qt::LeftButton);
    sendMouse(&grabber, QEvent::MouseButtonRelease, release, Qt::NoButton);

    QCOMPARE(grabber.menu->isVisible(), menuOpens);
    grabber.menu->hide();
}

void TestFloatingWindows::grabberPressRestartsTheHideTimer()
{
    GrabberWidget grabber;
    grabber.show();
    grabber.hideTimer->start(3000);
    sendMouse(&grabber, QEvent::MouseButtonPress, QPoint(120, 110), Qt::LeftButton);
    QVERIFY(grabber.hideTimer->isActive());
    QCOMPARE(grabber.hideTimer->interval(), 10000);
    sendMouse(&grabber, QEvent::MouseButtonRelease, QPoint(130, 110), Qt::NoButton);
}

// The timer firing after 20 ms hides the grabber and leaves the timer stopped. hideWidget hides
// the grabber and stops the timer. The close action hides it but leaves the 60-second timer
// running.
void TestFloatingWindows::grabberClosesByTimerOrCommand()
{
    GrabberWidget grabber;
    grabber.show();
    grabber.hideTimer->start(20);
    QTRY_VERIFY_WITH_TIMEOUT(!grabber.isVisible(), 5000);
    QVERIFY(!grabber.hideTimer->isActive());

    grabber.show();
    grabber.hideTimer->start(60000);
    grabber.hideWidget();
    QVERIFY(!grabber.isVisible());
    QVERIFY(!grabber.hideTimer->isActive());

    grabber.show();
    grabber.hideTimer->start(60000);
    grabber.closeAction->trigger();
    QVERIFY(!grabber.isVisible());
    QVERIFY(grabber.hideTimer->isActive());
}

void TestFloatingWindows::iconTooltipKeepsTheTooltipColours()
{
    WidgetIcon icon;
    icon.show();
    QVERIFY(QTest::qWaitForWindowExposed(&icon));
    icon.setStatusText(QStringLiteral("No active downloads!"));
    QWidget *tip = nullptr;
    // Polls the top-level widgets for a visible one of Qt's internal tooltip class. The null
    // return is cast so both returns of the lambda share one type.
    QTRY_VERIFY((tip = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return widget;
        }
        return static_cast<QWidget *>(nullptr);
    }()));
    // The background beside the text is the palette's light tooltip colour,
    // not the icon's dark gradient.
    const QImage shot = tip->grab().toImage();
    // Samples the pixel 3 columns from the left edge at half height. Lightness above 160 of 255
    // marks a light colour, and the colour's name is printed on failure.
    const QColor background = shot.pixelColor(3, shot.height() / 2);
    QVERIFY2(background.lightness() > 160, qPrintable(background.name()));
    QToolTip::hideText();
}

QTEST_MAIN(TestFloatingWindows)
#include "TestFloatingWindows.moc"
