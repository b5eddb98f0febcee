#include "mainwindow/StartFailureBox.h"
#include "mainwindow/Translations.h"

#include <QLabel>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

namespace {
// Where each character of part begins on screen once label's text is laid
// out as the label lays it out: a part read left to right begins further
// right with each character.
QList<qreal> shownPositions(const QLabel &label, const QString &part)
{
    const QString text = label.text();
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QList<qreal> positions;
    const int start = text.indexOf(part);
    for (int index = start; start >= 0 && index < start + part.size(); ++index)
        positions << line.cursorToX(index);
    return positions;
}
}

// The box of a start that cannot run, in the real catalogues, opened as
// start-up opens it: before any main window. Its sentence begins with the
// program's Latin name, and still reads in the interface language's
// direction, as the box does.
class TestStartFailureBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void takesTheLanguagesDirection_data();
    void takesTheLanguagesDirection();

private:
    QTranslator translator;
};

void TestStartFailureBox::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestStartFailureBox::takesTheLanguagesDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << QStringLiteral("English") << false;
    QTest::newRow("German") << QStringLiteral("Deutsch") << false;
    QTest::newRow("Persian") << QStringLiteral("فارسی") << true;
    QTest::newRow("Arabic") << QStringLiteral("العربية") << true;
}

void TestStartFailureBox::takesTheLanguagesDirection()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    Translations::install(translator, language);
    const char source[] = "KestRune cannot use the lock that lets only one copy of it run, %1: %2";
    const QString path = QStringLiteral("/run/user/1000/kestrune/kestrune.lock");
    const QString reason = QCoreApplication::translate("SingleApplication", source)
                               .arg(Translations::leftToRightPart(path), QStringLiteral("Permission denied"));
    QCOMPARE(reason.startsWith(QLatin1String(source).left(30)), language == QLatin1String("English"));

    StartFailureBox box(reason, Translations::layoutDirection(language));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(box.layoutDirection(), direction);
    QCOMPARE(box.icon(), QMessageBox::Critical);
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QVERIFY(label->isVisible());
    // A label sets a plain text in the direction the text reads in.
    QCOMPARE(label->text().isRightToLeft(), rightToLeft);
    QCOMPARE(label->text().remove(QChar(0x200F)), reason);
    if (!rightToLeft)
        QCOMPARE(label->text(), reason);
    // The path reads as written, its leading slash first, in either direction.
    const QList<qreal> positions = shownPositions(*label, path);
    QCOMPARE(positions.size(), path.size());
    for (int index = 1; index < positions.size(); ++index)
        QVERIFY2(positions.at(index) > positions.at(index - 1), qPrintable(path.left(index + 1)));
}

QTEST_MAIN(TestStartFailureBox)
#include "TestStartFailureBox.moc"
