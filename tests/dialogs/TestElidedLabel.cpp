#include "dialogs/ElidedLabel.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

// The one-line label of a value in a dialog: a value that fits looks exactly
// as in a plain label, in either layout direction.
class TestElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void textThatFitsDrawsAsAPlainLabel_data();
    void textThatFitsDrawsAsAPlainLabel();
};

void TestElidedLabel::textThatFitsDrawsAsAPlainLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    const QString folder = QStringLiteral("/home/user/Downloads/KestRune/Compressed");
    QTest::newRow("folder, left to right") << folder << Qt::LeftToRight;
    QTest::newRow("folder in a right-to-left window") << folder << Qt::RightToLeft;
    QTest::newRow("address in a right-to-left window")
        << QStringLiteral("http://127.0.0.1:8080/disk image.iso") << Qt::RightToLeft;
    QTest::newRow("Arabic status in a right-to-left window")
        << QStringLiteral("جارٍ التنزيل ...") << Qt::RightToLeft;
    QTest::newRow("Arabic name in a left-to-right window") << QStringLiteral("تقرير 2026.pdf") << Qt::LeftToRight;
}

// Both as the window draws them on its screen, with the program's direction
// set as a language chooses it.
void TestElidedLabel::textThatFitsDrawsAsAPlainLabel()
{
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    QWidget window;
    window.resize(420, 60);
    const QRect upper(0, 0, 420, 30);
    const QRect lower = upper.translated(0, 30);

    ElidedLabel elided(&window);
    elided.setText(text);
    elided.setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    elided.setGeometry(upper);
    // The same side, stated absolutely: a plain label aligns by its text's
    // direction, the value beside its caption by the window's.
    QLabel plain(&window);
    plain.setTextFormat(Qt::PlainText);
    plain.setText(text);
    const Qt::Alignment side = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    plain.setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
    plain.setGeometry(lower);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(elided.shownText(), text);
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
    QVERIFY(!shown.isNull());
    QVERIFY(shown.copy(upper) == shown.copy(lower));
}

QTEST_MAIN(TestElidedLabel)
#include "TestElidedLabel.moc"
