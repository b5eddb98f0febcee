#include "WindowTestEnvironment.h"
#include "mainwindow/SingleApplication.h"
#include "mainwindow/StartFailureBox.h"
#include "mainwindow/Translations.h"

#include <QLabel>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
const QChar leftToRightIsolate(0x2066);
const QChar popDirectionalIsolate(0x2069);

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
// direction, as the box does. What the start writes on standard error
// names its paths as they are, in every language.
class TestStartFailureBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void takesTheLanguagesDirection_data();
    void takesTheLanguagesDirection();
    void standardErrorNamesThePathAsItIs_data();
    void standardErrorNamesThePathAsItIs();

private:
    std::unique_ptr<WindowTestEnvironment> environment;
    QTranslator translator;
};

void TestStartFailureBox::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
}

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
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(Translations::layoutDirection(language), direction);
    const char source[] = "KestRune cannot use the lock that lets only one copy of it run, %1: %2";
    const QString path = QStringLiteral("/run/user/1000/kestrune/kestrune.lock");
    const QString shownPath = Translations::leftToRightPart(path, direction);
    const QString reason =
        QCoreApplication::translate("SingleApplication", source).arg(shownPath, QStringLiteral("Permission denied"));
    QCOMPARE(reason.startsWith(QLatin1String(source).left(30)), language == QLatin1String("English"));

    StartFailureBox box(reason, direction);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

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
    // The path is isolated only where the sentence runs right to left.
    QCOMPARE(label->text().contains(leftToRightIsolate + path + popDirectionalIsolate), rightToLeft);
    QCOMPARE(label->text().contains(leftToRightIsolate) || label->text().contains(popDirectionalIsolate), rightToLeft);
    // The path reads as written, its leading slash first, in either direction.
    const QList<qreal> positions = shownPositions(*label, path);
    QCOMPARE(positions.size(), path.size());
    for (int index = 1; index < positions.size(); ++index)
        QVERIFY2(positions.at(index) > positions.at(index - 1), qPrintable(path.left(index + 1)));
}

void TestStartFailureBox::standardErrorNamesThePathAsItIs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("folderUnusable");
    for (const QString &language : {QStringLiteral("English"), QStringLiteral("فارسی"), QStringLiteral("العربية")}) {
        QTest::addRow("%s, something else at the lock", qPrintable(language)) << language << false;
        QTest::addRow("%s, its folder a file", qPrintable(language)) << language << true;
    }
}

// The real program, started on a lock it cannot use: its one line on
// standard error is the reason in the user's language, each path in it as
// it is, with no mark a terminal would hand on when the path is copied.
void TestStartFailureBox::standardErrorNamesThePathAsItIs()
{
    QFETCH(QString, language);
    QFETCH(bool, folderUnusable);
    environment->clearStores();
    environment->seedCurrentSchema();
    environment->seedPreferences({{QStringLiteral("currentLanguage"), language}});
    Translations::install(translator, language);

    const QString folder = SingleApplication::lockFolder();
    QFile::remove(folder);
    QVERIFY(QDir(folder).removeRecursively());
    QString expected;
    if (folderUnusable) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        expected = QCoreApplication::translate(
                       "SingleApplication",
                       "KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run "
                       "and the downloads handed over to it: %2. Nothing was started; start KestRune again once "
                       "the folder can be used.")
                       .arg(folder, QCoreApplication::translate("SingleApplication", "it is not a folder"));
    } else {
        QCOMPARE(SingleApplication::lockFolderProblem(), QString());
        QVERIFY(QDir().mkdir(SingleApplication::lockFilePath()));
        expected = QCoreApplication::translate(
                       "SingleApplication",
                       "Something that is not a lock file stands at %1, where KestRune keeps the lock that lets "
                       "only one copy of it run. Remove it and start KestRune again.")
                       .arg(SingleApplication::lockFilePath());
    }
    QCOMPARE(expected.contains(QLatin1String("KestRune cannot")) || expected.contains(QLatin1String("not a lock")),
             language == QLatin1String("English"));

    QProcess program;
    QProcessEnvironment processEnvironment = environment->processEnvironment();
    processEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(processEnvironment);
    program.start(WindowTestEnvironment::programPath(), {QStringLiteral("--autorun")});
    const bool ended = program.waitForFinished(20000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    QFile::remove(folder);
    QDir(folder).removeRecursively();
    QVERIFY2(ended, "the start hangs at its lock");
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!error.contains(leftToRightIsolate) && !error.contains(popDirectionalIsolate), qPrintable(error));
    QCOMPARE(error, QStringLiteral("kestrune: ") + expected + QLatin1Char('\n'));
}

QTEST_MAIN(TestStartFailureBox)
#include "TestStartFailureBox.moc"
