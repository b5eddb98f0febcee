/*
 * Checks the designer form Ui::Setting as built into a bare QDialog: page names and group titles,
 * combo items and design-time indexes, spin ranges, label texts with trailing blanks, enabled
 * states inside groups, and table setup. Two tests build the full Setting dialog instead. One
 * walks every page and checks the dialog's size; the other checks, for each translation catalogue,
 * that no visible text is cut. init builds a fresh dialog and form before every test, so changes
 * made by one test never reach the next.
 */
#include "SettingTestSupport.h"

#include "ui_Setting.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QTranslator>

using namespace SettingTestSupport;

// The designer form on its own, before any preference is loaded into it.
class TestSettingForm : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pageListNamesEveryPage();
    void comboItemsAndDesignIndexes_data();
    void comboItemsAndDesignIndexes();
    void spinRanges_data();
    void spinRanges();
    void speedLimitShowsUnlimitedAndSteps();
    void textsKeepTheirTrailingBlanks_data();
    void textsKeepTheirTrailingBlanks();
    void disabledWidgetsStayDisabledInsideGroups();
    void tablesAreReadOnlyRowViews();
    void everyPageOfTheDialogIsReachable();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void compiledIconsDecode();

private:
    // The dialog owns the widgets setupUi builds; the form object only holds pointers to them.
    QScopedPointer<QDialog> m_dialog;
    QScopedPointer<Ui::Setting> m_ui;
};

void TestSettingForm::init()
{
    m_dialog.reset(new QDialog);
    m_ui.reset(new Ui::Setting);
    m_ui->setupUi(m_dialog.data());
}

void TestSettingForm::pageListNamesEveryPage()
{
    // Page titles and the group box that heads each page, in row order; the group names follow no
    // pattern, so they are listed.
    const QStringList pages = {"General", "Connections", "Downloads", "Appearance", "Network Proxy",
                               "Scheduler", "Browser Integration", "Sites Manager", "Categories"};
    const QStringList groups = {"groupBox_19", "groupBox_18", "groupBox_17", "groupBox_16", "groupBox_15",
                                "groupBox_14", "groupBox_13", "groupBox_9", "groupBox_32"};
    QCOMPARE(m_ui->listWidget->count(), 9);
    QCOMPARE(m_ui->stackedWidget->count(), 9);
    for (int row = 0; row < pages.size(); ++row) {
        QCOMPARE(m_ui->listWidget->item(row)->text(), pages.at(row));
        QVERIFY(!m_ui->listWidget->item(row)->icon().isNull());
        auto *group = m_ui->stackedWidget->widget(row)->findChild<QGroupBox *>(groups.at(row));
        QVERIFY2(group, qPrintable(groups.at(row)));
        QCOMPARE(group->title(), pages.at(row));
    }
    // The designed state: no row selected, with the stack on page 6 until the full dialog selects
    // row 0.
    QCOMPARE(m_ui->listWidget->currentRow(), -1);
    QCOMPARE(m_ui->stackedWidget->currentIndex(), 6);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Settings"));
    // The designed size, which the full dialog keeps as its minimum.
    QCOMPARE(m_dialog->size(), QSize(663, 588));
}

void TestSettingForm::comboItemsAndDesignIndexes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("designIndex");
    const QStringList segments = {"1", "2", "4", "8", "16"};
    QTest::newRow("maxsegs") << "maxsegs" << segments << 0;
    QTest::newRow("maxsegsB") << "maxsegsB" << segments << 0;
    QTest::newRow("timeout") << "timeout"
                             << QStringList{"10 seconds", "30 seconds", "1 minute", "2 minutes", "4 minutes",
                                            "5 minutes", "10 minutes"} << 6;
    QTest::newRow("retryeach") << "retryeach"
                               << QStringList{"Disabled", "1 minute", "5 minutes", "10 minutes", "30 minutes"} << 1;
    QTest::newRow("maxretries") << "maxretries"
                                << QStringList{"1", "3", "5", "10", "15", "20", "30", "40", "60", "1000"} << 7;
    QTest::newRow("chooseStyle") << "chooseStyle"
                                 << QStringList{"GTK+", "Cleanlooks", "Plastique", "Oxygen", "CDE", "Motif",
                                                "Windows"} << 0;
    QTest::newRow("timeOut") << "timeOut"
                             << QStringList{"5 seconds", "7 seconds", "10 seconds", "20 seconds", "30 seconds",
                                            "60 seconds"} << 0;
    QTest::newRow("proxyType") << "proxyType" << QStringList{"HTTP/HTTPS", "SOCKS v5", "FTP"} << 0;
    QTest::newRow("queueBox") << "queueBox" << QStringList{"Default", "Custom"} << 0;
    QTest::newRow("chooseCategory") << "chooseCategory"
                                    << QStringList{"Compressed", "Applications", "Documents", "Videos", "Audio",
                                                   "Images"} << 0;
    // Each language is named in its own script or as the form spells it, and item 5 is English.
    QTest::newRow("chooseLanguage")
        << "chooseLanguage"
        << QStringList{QStringLiteral("العربية"), QStringLiteral("বাংলা"), QStringLiteral("简体中文"), "Czech",
                       "Deutsch", "English", QStringLiteral("Español"), QStringLiteral("فارسی"),
                       QStringLiteral("Français"), "Indonesian", "Italiano", QStringLiteral("Кыргызча"),
                       "Nederlands", "Polski", QStringLiteral("Português Brasileiro"), QStringLiteral("Русский"),
                       QStringLiteral("Türkçe"), "Ukranian"}
        << 5;
}

void TestSettingForm::comboItemsAndDesignIndexes()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, designIndex);
    auto *box = m_dialog->findChild<QComboBox *>(name);
    QVERIFY(box);
    QStringList actual;
    for (int i = 0; i < box->count(); ++i)
        actual << box->itemText(i);
    QCOMPARE(actual, items);
    QCOMPARE(box->currentIndex(), designIndex);
}

void TestSettingForm::spinRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("designValue");
    QTest::addColumn<bool>("wrapping");
    QTest::newRow("maxconcurr") << "maxconcurr" << 1 << 40 << 10 << false;
    QTest::newRow("maxconcurrB") << "maxconcurrB" << 1 << 40 << 10 << false;
    QTest::newRow("maxconcurrS") << "maxconcurrS" << 1 << 40 << 3 << false;
    // Only the port wraps around, over its range of 0 to 65535.
    QTest::newRow("port_num") << "port_num" << 0 << 65535 << 0 << true;
    QTest::newRow("firstTime") << "firstTime" << 0 << 99 << 0 << false;
}

void TestSettingForm::spinRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, designValue);
    QFETCH(bool, wrapping);
    auto *spin = m_dialog->findChild<QSpinBox *>(name);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), designValue);
    QCOMPARE(spin->wrapping(), wrapping);
}

void TestSettingForm::speedLimitShowsUnlimitedAndSteps()
{
    QSpinBox *speed = m_ui->maxSpeed;
    // At its design value the speed spin shows its special text; other values show with the KB/s
    // suffix.
    QCOMPARE(speed->text(), QStringLiteral("Unlimited"));
    speed->stepUp();
    QCOMPARE(speed->value(), 8);
    QCOMPARE(speed->text(), QStringLiteral("8 KB/s"));
    speed->setValue(5999);
    speed->stepUp();
    QCOMPARE(speed->value(), 6000);
}

void TestSettingForm::textsKeepTheirTrailingBlanks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Trailing blanks pad the labels so their fields line up; maxretrries is the object's name as
    // it stands.
    QTest::newRow("label_9") << "label_9" << "Maximum number of segments per download :" + QString(7, ' ');
    QTest::newRow("label_15") << "label_15" << "Maximum number of segments per download :" + QString(7, ' ');
    QTest::newRow("label_10") << "label_10" << "Maximum concurrent downloads :" + QString(32, ' ');
    QTest::newRow("label_18") << "label_18" << "Maximum concurrent downloads :" + QString(32, ' ');
    QTest::newRow("label_11") << "label_11" << "Download timeout after :" + QString(40, ' ');
    QTest::newRow("label_12") << "label_12" << "Retry each :" + QString(15, ' ');
    QTest::newRow("maxretrries") << "maxretrries" << "Maximum retries :" + QString(2, ' ');
    QTest::newRow("label_14") << "label_14" << "Start download at :" + QString(10, ' ');
    QTest::newRow("label_13") << "label_13" << "Start download at :" + QString(3, ' ');
    QTest::newRow("sunday") << "sunday" << "Sunday" + QString(9, ' ');
    QTest::newRow("label") << "label" << "Address: ";
    QTest::newRow("userAgent") << "userAgent"
                               << "Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0";
}

void TestSettingForm::textsKeepTheirTrailingBlanks()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Reading the text property works for any widget that has one, not only for labels.
    QObject *object = m_dialog->findChild<QObject *>(name);
    QVERIFY(object);
    QCOMPARE(object->property("text").toString(), text);
}

void TestSettingForm::disabledWidgetsStayDisabledInsideGroups()
{
    // The casts give the braced list one common element type, because the members have different
    // widget types.
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->groupBox_21), static_cast<QWidget *>(m_ui->radioButton),
                            static_cast<QWidget *>(m_ui->groupBox_28), static_cast<QWidget *>(m_ui->ie),
                            static_cast<QWidget *>(m_ui->safari)})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));

    // firefox follows its checkable group, while ie and safari stay disabled even when the group
    // is enabled again, because they are disabled on their own.
    m_ui->groupBox_8->setChecked(false);
    QVERIFY(!m_ui->firefox->isEnabled());
    m_ui->groupBox_8->setChecked(true);
    QVERIFY(m_ui->firefox->isEnabled());
    QVERIFY(!m_ui->ie->isEnabled());
    QVERIFY(!m_ui->safari->isEnabled());

    // Clearing startSched disables daily, and clearing stopSched disables stopTime.
    m_ui->startSched->setChecked(false);
    QVERIFY(!m_ui->daily->isEnabled());
    m_ui->stopSched->setChecked(false);
    QVERIFY(!m_ui->stopTime->isEnabled());
}

void TestSettingForm::tablesAreReadOnlyRowViews()
{
    // Pairs each table with the header titles it must show.
    struct Table { QTableWidget *table; QStringList headers; };
    for (const Table &entry : {Table{m_ui->tableWidget, {"Name", "Size", "Status", "Downloaded"}},
                               Table{m_ui->tableWidget_2, {"Site", "Username", "Password"}}}) {
        QCOMPARE(entry.table->columnCount(), entry.headers.size());
        for (int column = 0; column < entry.headers.size(); ++column)
            QCOMPARE(entry.table->horizontalHeaderItem(column)->text(), entry.headers.at(column));
        QCOMPARE(entry.table->rowCount(), 0);
        QCOMPARE(entry.table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(entry.table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(entry.table->horizontalHeader()->stretchLastSection());
        QVERIFY(!entry.table->verticalHeader()->isVisible());
    }
    QVERIFY(!m_ui->tableWidget_2->showGrid());
}

void TestSettingForm::everyPageOfTheDialogIsReachable()
{
    // Cleared so the dialog opens with default preferences.
    clearStores();
    Setting setting;
    setting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setting));
    QCOMPARE(setting.ui->listWidget->currentRow(), 0);
    QCOMPARE(setting.ui->stackedWidget->currentIndex(), 0);
    // Rows are walked from last to first, so every call changes the page, starting from row 0.
    for (int row = 8; row >= 0; --row) {
        setting.ui->listWidget->setCurrentRow(row);
        QCOMPARE(setting.ui->stackedWidget->currentIndex(), row);
        QVERIFY(setting.ui->stackedWidget->currentWidget()->isVisible());
    }
    // The designed size, grown where a page needs more; taller only within the screen.
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    // The designed width, or wider where a page needs it. The height is at least 588 and grows to
    // the size hint only as far as the screen allows. Equal minimum and maximum mean the size is
    // fixed.
    QCOMPARE(setting.width(), qMax(663, setting.minimumSizeHint().width()));
    QCOMPARE(setting.height(), qMax(588, qMin(setting.minimumSizeHint().height(), screenHeight)));
    QCOMPARE(setting.minimumSize(), setting.maximumSize());
}

void TestSettingForm::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    // The English row loads no catalogue, so the texts stay as designed.
    QTest::newRow("English") << QString();
    const QStringList codes = {"AR", "ZH_CN", "IT", "CS", "FR", "PTBR", "BN", "SP", "FA",
                               "TR", "PL", "RU", "DE", "NL", "KY", "IN", "UA"};
    for (const QString &code : codes)
        QTest::newRow(qPrintable(code)) << QStringLiteral(":/Translations/Translations/kestrune-%1.qm").arg(code);
}

// Every page at the dialog's size, with the texts of each catalogue: the
// dialog widens where a translation needs it, so no word is cut.
void TestSettingForm::textsFitInEveryLanguage()
{
    QFETCH(QString, catalogue);
    QTranslator translator;
    // An empty catalogue skips loading; a catalogue that fails to load fails the row and names its
    // path.
    QVERIFY2(catalogue.isEmpty() || translator.load(catalogue), qPrintable(catalogue));
    QCoreApplication::installTranslator(&translator);
    // The guard is declared after the translator, so the translator is removed before it is
    // destroyed, even when a check returns early.
    const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    clearStores();
    Setting setting;
    setting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setting));
    QVERIFY(setting.width() >= 663);
    QStringList cut;
    const auto checkVisibleTexts = [&cut](QWidget *page) {
        for (QWidget *widget : page->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            // Trailing blanks of a label may be cut; its words may not.
            if (const auto *label = qobject_cast<QLabel *>(widget)) {
                // Wrapped and rich-text labels are skipped, because their text does not need one
                // line of its trimmed width.
                if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                    continue;
                // Only the trimmed text must fit, so padding blanks may be cut.
                const int needed = label->fontMetrics().horizontalAdvance(label->text().trimmed());
                // The room for text is the contents width less the margin on both sides.
                if (label->contentsRect().width() - 2 * label->margin() < needed)
                    cut << label->objectName() + QStringLiteral(" \"") + label->text().trimmed() + QLatin1Char('"');
            } else if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)) {
                // Buttons and combo boxes need their full size hint, while a spin box only needs
                // its minimum size hint.
                if (widget->width() < widget->sizeHint().width())
                    cut << widget->objectName();
            } else if (qobject_cast<QAbstractSpinBox *>(widget)) {
                if (widget->width() < widget->minimumSizeHint().width())
                    cut << widget->objectName();
            } else if (const auto *header = qobject_cast<QHeaderView *>(widget)) {
                // Each section needs its title width plus the header margin on both sides.
                const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                for (int column = 0; column < header->count(); ++column) {
                    const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
                    if (header->sectionSize(column) < header->fontMetrics().horizontalAdvance(title) + margins)
                        cut << header->parentWidget()->objectName() + QStringLiteral(" column %1").arg(column);
                }
                // Every title lies inside the table: none needs scrolling to.
                if (header->orientation() == Qt::Horizontal && header->length() > header->viewport()->width())
                    cut << header->parentWidget()->objectName() + QStringLiteral(" scrolls");
            }
        }
    };
    for (int row = 0; row < setting.ui->listWidget->count(); ++row) {
        setting.ui->listWidget->setCurrentRow(row);
        QWidget *page = setting.ui->stackedWidget->currentWidget();
        // On a page with a tab widget, each tab is shown in turn, since widgets on hidden tabs are
        // not visible; only the first tab widget found is walked.
        if (auto *tabs = page->findChild<QTabWidget *>()) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                checkVisibleTexts(page);
            }
        } else {
            checkVisibleTexts(page);
        }
    }
    // Widgets outside the tab widget are checked once per tab, so the same name can be listed
    // several times.
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestSettingForm::compiledIconsDecode()
{
    int count = 0;
    QDirIterator icons(QStringLiteral(":/icons/icons"));
    while (icons.hasNext()) {
        const QString path = icons.next();
        const QImage image(path);
        // Every icon in the resource folder must decode and be square.
        QVERIFY2(!image.isNull() && image.width() == image.height(), qPrintable(path));
        ++count;
    }
    // At least one icon must be found, so that an empty or missing folder does not pass.
    QVERIFY(count > 0);
    QVERIFY(!QImage(QStringLiteral(":/icons/icons/Categories-preferences-system-icon.png")).isNull());
}

KESTRUNE_SETTINGS_TEST_MAIN(TestSettingForm)
#include "TestSettingForm.moc"
