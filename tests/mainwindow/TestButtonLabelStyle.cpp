#include "VirtualScreen.h"
#include "WindowTestEnvironment.h"
#include "mainwindow/ButtonLabelStyle.h"
#include "mainwindow/Translations.h"
#include "mainwindow/kestRune.h"
#include "ui_DownInfoDialog.h"
#include "ui_Setting.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// Room the label keeps from the frame's inner edge, and how far its two
// sides' rooms may differ (Qt centres advances, not ink).
const int leastRoom = 3;
const int centringSlack = 4;
// How far a text drawn elsewhere in the button may differ from the same
// text drawn there alone: where its edges fall between two pixels changes
// their shading, never a letter (one lost is a third of a short word's ink).
const int edgeSlack = 1;
const double leastInk = 0.95;

// The first and last column where something was drawn; first < 0 for none.
struct Span {
    int first = -1;
    int last = -1;
    bool isEmpty() const { return first < 0; }
};

Span differingColumns(const QImage &one, const QImage &other)
{
    Span columns;
    for (int x = 0; x < one.width(); ++x) {
        for (int y = 0; y < one.height(); ++y) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                if (columns.isEmpty())
                    columns.first = x;
                columns.last = x;
                break;
            }
        }
    }
    return columns;
}

// The columns inside the frame, on the middle row of the bare button.
Span insideTheFrame(const QImage &bare)
{
    const int row = bare.height() / 2;
    const QRgb inside = bare.pixel(bare.width() / 2, row);
    Span columns;
    columns.first = 0;
    while (columns.first < bare.width() / 2 && bare.pixel(columns.first, row) != inside)
        ++columns.first;
    columns.last = bare.width() - 1;
    while (columns.last > bare.width() / 2 && bare.pixel(columns.last, row) != inside)
        --columns.last;
    return columns;
}

QImage drawn(QPushButton *button)
{
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How much ink one holds that other does not: the sum of the grey levels
// by which its pixels differ. Unlike a count of pixels, it hardly changes
// where a text's edges fall between two pixels.
int inkBetween(const QImage &one, const QImage &other)
{
    int ink = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            ink += qAbs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y)));
    }
    return ink;
}

// Where a text is drawn, and how much of it.
struct TextInk {
    Span columns;
    int amount = 0;
    int width() const { return columns.isEmpty() ? 0 : columns.last - columns.first + 1; }
};

// Where a button's text and icon are drawn, found by drawing it whole,
// with its text in an invisible colour, and bare; the button is as before.
// Its text alone is what the base style draws of it without the icon: the
// same text drawn whole, the same mnemonic in the same font, on the same
// background.
struct LabelInk {
    QString name;
    bool rightToLeft = false;
    bool withIcon = false;
    Span inside;
    TextInk text;
    Span icon;
    TextInk textAlone;
};

LabelInk measure(QPushButton *button)
{
    LabelInk ink;
    ink.name = button->text();
    ink.rightToLeft = button->isRightToLeft();
    ink.withIcon = !button->icon().isNull();
    const QPalette palette = button->palette();
    const QIcon icon = button->icon();
    const QImage whole = drawn(button);
    QPalette invisibleText = palette;
    invisibleText.setColor(QPalette::ButtonText, Qt::transparent);
    button->setPalette(invisibleText);
    const QImage iconOnly = drawn(button);
    button->setIcon(QIcon());
    const QImage bare = drawn(button);
    button->setPalette(palette);
    const QImage textAlone = drawn(button);
    button->setIcon(icon);

    ink.inside = insideTheFrame(bare);
    ink.text = {differingColumns(whole, iconOnly), inkBetween(whole, iconOnly)};
    ink.icon = differingColumns(iconOnly, bare);
    ink.textAlone = {differingColumns(textAlone, bare), inkBetween(textAlone, bare)};
    return ink;
}

// What is wrong with the label, empty when nothing is: every letter of its
// text drawn, its parts inside the frame with room to spare, side by side in
// the reading order, centred.
QString faultOf(const LabelInk &ink)
{
    const QString name = ink.name + QLatin1String(": ");
    if (ink.text.columns.isEmpty() || ink.icon.isEmpty() == ink.withIcon)
        return name + QStringLiteral("text or icon not drawn");
    if (ink.text.width() < ink.textAlone.width() - edgeSlack || ink.text.amount < ink.textAlone.amount * leastInk)
        return name + QStringLiteral("text cut: %1 px wide and %2 of ink, drawn whole %3 px and %4")
                          .arg(ink.text.width())
                          .arg(ink.text.amount)
                          .arg(ink.textAlone.width())
                          .arg(ink.textAlone.amount);
    const Span text = ink.text.columns;
    const Span label = ink.withIcon ? Span{qMin(text.first, ink.icon.first), qMax(text.last, ink.icon.last)} : text;
    const int textLeft = text.first - ink.inside.first;
    const int textRight = ink.inside.last - text.last;
    const int labelLeft = label.first - ink.inside.first;
    const int labelRight = ink.inside.last - label.last;
    const QString rooms = QStringLiteral("text %1 px from the left frame, %2 px from the right; label %3 and %4 px")
                              .arg(textLeft)
                              .arg(textRight)
                              .arg(labelLeft)
                              .arg(labelRight);
    if (qMin(textLeft, textRight) < leastRoom || qMin(labelLeft, labelRight) < leastRoom)
        return name + rooms;
    const bool iconBeside = ink.rightToLeft ? ink.icon.first > text.last : ink.icon.last < text.first;
    if (ink.withIcon && !iconBeside)
        return name + QStringLiteral("icon in columns %1-%2 is not %3 of the text in %4-%5")
                          .arg(ink.icon.first)
                          .arg(ink.icon.last)
                          .arg(ink.rightToLeft ? QStringLiteral("right") : QStringLiteral("left"))
                          .arg(text.first)
                          .arg(text.last);
    if (qAbs(labelLeft - labelRight) > centringSlack)
        return name + QStringLiteral("not centred, ") + rooms;
    return QString();
}
}

// Push buttons with an icon, as a desktop that gives dialog buttons icons
// shows them, in each language's real catalogue: the icon and the text of
// OK and Cancel (preferences, download information) and of Yes and No (the
// exit question) sit inside the frame with room to spare, side by side in
// the language's reading order, centred as one label, every letter drawn.
class TestButtonLabelStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void labelsStayWholeInsideTheFrame_data();
    void labelsStayWholeInsideTheFrame();
    void everyLetterIsDrawn_data();
    void everyLetterIsDrawn();
    void otherLabelsAreTheBaseStyles_data();
    void otherLabelsAreTheBaseStyles();

private:
    // As start-up does it: catalogues, the style, the window.
    std::unique_ptr<kestRune> startIn(const QString &language);

    std::unique_ptr<WindowTestEnvironment> environment;
    QTranslator translator;
    QTranslator toolkitTranslator;
};

void TestButtonLabelStyle::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
}

void TestButtonLabelStyle::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&toolkitTranslator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

std::unique_ptr<kestRune> TestButtonLabelStyle::startIn(const QString &language)
{
    environment->clearStores();
    environment->seedCurrentSchema();
    environment->seedPreferences({{QStringLiteral("currentLanguage"), language}});
    Translations::installToolkit(toolkitTranslator, language, QLocale::system(),
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    Translations::install(translator, language);
    ButtonLabelStyle::install();
    std::unique_ptr<kestRune> window(new kestRune);
    window->setLayoutDirection(Translations::layoutDirection(language));
    return window;
}

void TestButtonLabelStyle::labelsStayWholeInsideTheFrame_data()
{
    QTest::addColumn<QString>("language");
    // Chosen in the preferences after the start; empty for the one it started with.
    QTest::addColumn<QString>("chosenStyle");
    QTest::newRow("English") << QStringLiteral("English") << QString();
    QTest::newRow("Persian") << QStringLiteral("فارسی") << QString();
    QTest::newRow("Arabic") << QStringLiteral("العربية") << QString();
    QTest::newRow("Persian, another style chosen") << QStringLiteral("فارسی") << QStringLiteral("Windows");
}

void TestButtonLabelStyle::labelsStayWholeInsideTheFrame()
{
    QFETCH(QString, language);
    QFETCH(QString, chosenStyle);
    const std::unique_ptr<kestRune> window = startIn(language);
    if (!chosenStyle.isEmpty()) {
        QComboBox *styles = window->settings.ui->chooseStyle;
        styles->setCurrentIndex(styles->findData(chosenStyle));
        window->apply_settings();
        const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->objectName(), chosenStyle.toLower());
    }

    QList<LabelInk> labels;
    for (QDialog *dialog : {static_cast<QDialog *>(&window->settings), static_cast<QDialog *>(&window->infoDialog)}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel})
            labels << measure(box->button(which));
        dialog->hide();
    }

    // The box is measured once it is active (its default button drawn with
    // the focus), or answered unmeasured when it never becomes so.
    QTimer answerer;
    QDeadlineTimer activation(10000);
    connect(&answerer, &QTimer::timeout, this, [&answerer, &labels, &activation] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || (!box->isActiveWindow() && !activation.hasExpired()))
            return;
        answerer.stop();
        if (box->isActiveWindow()) {
            for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No})
                labels << measure(qobject_cast<QPushButton *>(box->button(which)));
        }
        box->button(QMessageBox::No)->click();
    });
    answerer.start(10);
    window->settings.ui->scdoc->setChecked(true);
    window->on_actionExit_triggered();
    QVERIFY(!window->exitStarted);
    QCOMPARE(labels.size(), 6);

    QStringList faults;
    for (const LabelInk &label : labels) {
        QCOMPARE(label.rightToLeft, Translations::layoutDirection(language) == Qt::RightToLeft);
        // The style the program started with puts icons on dialog buttons here.
        QVERIFY2(label.withIcon || !chosenStyle.isEmpty(), qPrintable(label.name));
        const QString fault = faultOf(label);
        if (!fault.isEmpty())
            faults << fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestButtonLabelStyle::everyLetterIsDrawn_data()
{
    QTest::addColumn<QString>("text");
    // Qt's own Yes and No: a mnemonic on the first letter parts it from the
    // letters it joins, or from the one it forms a ligature with.
    QTest::newRow("Persian Yes") << QStringLiteral("&بله");
    QTest::newRow("Persian No") << QStringLiteral("&نه");
    QTest::newRow("Arabic Yes") << QStringLiteral("&نعم");
    QTest::newRow("Arabic No") << QStringLiteral("&لا");
    // The program's own texts, as they are and with a mnemonic.
    QTest::newRow("Persian, long") << QStringLiteral("پاک کردن تاریخچه دانلود");
    QTest::newRow("Persian, long, mnemonic") << QStringLiteral("&پاک کردن تاریخچه دانلود");
    QTest::newRow("Persian, mnemonic inside a word") << QStringLiteral("اکنون ش&روع کن");
    QTest::newRow("Arabic, long") << QStringLiteral("إعداد التكامل مع المتصفح");
    QTest::newRow("Arabic, long, mnemonic") << QStringLiteral("&ابدأ الآن");
    QTest::newRow("ampersand shown") << QStringLiteral("ذخیره && بستن");
}

// A right-to-left label is laid out anew: every letter of its text is
// drawn, as wide and as full as the same text drawn whole.
void TestButtonLabelStyle::everyLetterIsDrawn()
{
    QFETCH(QString, text);
    ButtonLabelStyle::install(QStringLiteral("Fusion"));
    QWidget holder;
    holder.setLayoutDirection(Qt::RightToLeft);
    QPushButton button(text, &holder);
    button.setIcon(button.style()->standardIcon(QStyle::SP_DialogYesButton));
    // No wider than it asks to be: its size holds the text as it is drawn.
    button.resize(button.sizeHint());
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    const LabelInk ink = measure(&button);
    QVERIFY(ink.rightToLeft && ink.withIcon);
    const QString fault = faultOf(ink);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestButtonLabelStyle::otherLabelsAreTheBaseStyles_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("left to right") << false << true << QStringLiteral("&Download") << false;
    QTest::newRow("left to right, pressed") << false << true << QStringLiteral("&Download") << true;
    QTest::newRow("right to left, text alone") << true << false << QStringLiteral("انصراف") << false;
    QTest::newRow("right to left, icon alone") << true << true << QString() << false;
}

// Only a right-to-left label with both an icon and a text is drawn anew;
// every other one is exactly what the base style draws.
void TestButtonLabelStyle::otherLabelsAreTheBaseStyles()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, withIcon);
    QFETCH(QString, text);
    QFETCH(bool, pressed);
    ButtonLabelStyle::install(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));

    QWidget holder;
    holder.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QPushButton ours(text, &holder);
    QPushButton theBase(text, &holder);
    theBase.setStyle(base.get());
    for (QPushButton *button : {&ours, &theBase}) {
        if (withIcon)
            button->setIcon(button->style()->standardIcon(QStyle::SP_DialogSaveButton));
        button->setDown(pressed);
        button->resize(120, 32);
    }
    QCOMPARE(drawn(&ours), drawn(&theBase));
}

// The buttons are drawn on a virtual screen whose desktop theme puts icons
// on dialog buttons.
int main(int argc, char *argv[])
{
    VirtualScreen screen(QSize(1280, 1024));
    if (!screen.isRunning()) {
        qCritical("%s", qPrintable(screen.error()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORMTHEME", "gnome");
    QApplication application(argc, argv);
    TestButtonLabelStyle test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "TestButtonLabelStyle.moc"
