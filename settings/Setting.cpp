#include "Setting.h"

#include "ButtonWords.h"
#include "FrameFit.h"
#include "StoreFile.h"
#include "StoreWriteReport.h"

#include "ui_Setting.h"


#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QShowEvent>

namespace {
const int schedulerPage = 5;
const int sitesPage = 7;
const int categoriesPage = 8;
const int sitesTableSiteWidth = 220;

bool isWritableDirectory(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isDir() && info.isWritable();
}
}

Setting::Setting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Setting)
{
    ui->setupUi(this);
    ButtonWords::apply(ui->buttonBox);
    wrapLongPageNames();
    letTrailingBlanksGive();
    keepStyleNamesLeftToRight();
    ui->firstTime->hide();
    ui->label_11->hide();
    ui->timeout->hide();
    fixSizeToPages();
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Growing taller stops at the screen, title bar and frame included. The
    // width a translation needs stays: narrower, its words would be cut.
    auto *frameFit = new FrameFit(this, Qt::Vertical, FrameFit::Once);
    frameFit->centreOnScreen();

    loadSettings();
    languageWhenShown = ui->chooseLanguage->currentText();
    siteLogins.load();
    categories.load();
    queuePagePrepared = false;
    customQueueChanged = false;
    if (categories.compressed.isEmpty())
        addDefaultCategories();

    connect(ui->man_proxy, &QRadioButton::toggled, this, &Setting::enableProxy);
    connect(ui->CategDown, &QRadioButton::toggled, this, &Setting::enableCategory);
    connect(&addSite, &AddSite::sendDetails, this, &Setting::addSiteDetails);
    connect(ui->listWidget, &QListWidget::currentRowChanged, this, &Setting::changePage);

    ui->tableWidget_2->setColumnWidth(0, sitesTableSiteWidth);
    widenColumnsToTitles(ui->tableWidget_2);
    widenColumnsToTitles(ui->tableWidget);
    ui->tableWidget_2->viewport()->installEventFilter(this);
    ui->tableWidget->viewport()->installEventFilter(this);
    ui->listWidget->setCurrentRow(0);
    ui->stackedWidget->setCurrentIndex(0);
    if (!ui->man_proxy->isChecked())
        ui->groupBox_5->setEnabled(false);

    const bool rightToLeft = currentLanguage == QStringLiteral("فارسی")
                             || currentLanguage == QStringLiteral("العربية");
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    // A store edited by hand may hold fewer users, passwords or cookies than
    // sites; pad it instead of losing every login.
    if (siteLogins.users.size() < siteLogins.sites.size()
        || siteLogins.passwords.size() < siteLogins.sites.size()
        || siteLogins.cookies.size() < siteLogins.sites.size()) {
        siteLogins.padToSites();
        siteLogins.save();
    }
}

Setting::~Setting()
{
    delete ui;
}

void Setting::fixSizeToPages()
{
    // The designed size, wider where a translation needs it, and taller
    // where the tallest page needs it, so that no page squeezes its rows.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

void Setting::tellLanguageAppliesAtNextStart(QWidget *parent)
{
    QMessageBox::information(parent, tr("Language"), tr("The chosen language applies when KestRune starts again."));
}

QString Setting::ignoreFileListPath()
{
    // Beside the small stores, wherever the configuration directory is.
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("KestRune/Settings"), QStringLiteral("Categories"));
    return QFileInfo(store.fileName()).absolutePath() + QStringLiteral("/ignoreFileList");
}

void Setting::writeIgnoreFileList()
{
    const QString path = ignoreFileListPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(ui->ignoreFileTypeList->toPlainText().toLatin1());
}

void Setting::reloadStores()
{
    loadSettings();
    siteLogins.load();
    categories.load();
    showReloadedLists();
}

void Setting::saveAndReloadStores()
{
    const bool otherLanguage = ui->chooseLanguage->currentText() != languageWhenShown;
    saveSettings();
    loadSettings();
    siteLogins.save();
    siteLogins.load();
    categories.save();
    categories.load();
    showReloadedLists();
    if (otherLanguage) {
        languageWhenShown = ui->chooseLanguage->currentText();
        tellLanguageAppliesAtNextStart(this);
    }
}

void Setting::showReloadedLists()
{
    // The dialog may open again on the same page: rows and text left from
    // before the reload would make Edit, Remove or typing act on other entries.
    fillSitesTable();
    if (ui->stackedWidget->currentIndex() == categoriesPage)
        showCategoryList(ui->chooseCategory->currentIndex());
}

void Setting::handBackCustomQueue()
{
    if (!customQueueChanged)
        return;
    emit saveQueueChanges(&customQueue);
    // Handed back once: a later OK must not replay a queue built from an old list.
    customQueueChanged = false;
}

void Setting::on_buttonBox_accepted()
{
    ui->ignoreFileTypeList->setPlainText(ui->ignoreFileTypeList->toPlainText().simplified());
    saveAndReloadStores();
    writeIgnoreFileList();
    handBackCustomQueue();
    emit applySettings();
    close();
}

void Setting::on_buttonBox_rejected()
{
    close(); // the close event reloads the stored state
}

void Setting::reject()
{
    close();
}

void Setting::closeEvent(QCloseEvent *event)
{
    reloadStores();
    event->accept();
}

void Setting::showEvent(QShowEvent *event)
{
    languageWhenShown = ui->chooseLanguage->currentText();
    // Opened on the Queue page, the dialog shows the list as it is now, not
    // as it was when the page was last visited.
    // Refilling is no edit of the custom queue: nothing more is handed back.
    if (queuePagePrepared && ui->stackedWidget->currentIndex() == schedulerPage) {
        const bool edited = customQueueChanged;
        prepareQueuePage();
        customQueueChanged = edited;
    }
    QDialog::showEvent(event);
}

void Setting::on_startNow_clicked()
{
    saveAndReloadStores();
    handBackCustomQueue();
    emit applySettings();
    emit startNow();
    close();
}

void Setting::changePage(int row)
{
    ui->stackedWidget->setCurrentIndex(row);
    if (row == schedulerPage)
        prepareQueuePage();
    else if (row == sitesPage)
        fillSitesTable();
    else if (row == categoriesPage)
        prepareCategoriesPage();
}

void Setting::enableProxy(bool on)
{
    ui->groupBox_5->setEnabled(on);
}

void Setting::enableCategory(bool on)
{
    ui->categoryBox->setEnabled(on);
}

void Setting::on_pushButton_clicked()
{
    emit clearHistory();
}

void Setting::on_browserIntegrationButton_clicked()
{
    emit showBrowserIntegrationDialog();
}

void Setting::on_once_toggled(bool on)
{
    if (on)
        ui->stackedWidget_2->setCurrentIndex(0);
}

void Setting::on_daily_toggled(bool on)
{
    if (on)
        ui->stackedWidget_2->setCurrentIndex(1);
}

void Setting::writeBrowserSwitch(const QString &key, bool on)
{
    // Written at once: the browser messaging host reads the file at any time.
    QSettings store(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    StoreFile::keepPrivate(store);
    store.setValue(key, on);
    StoreWriteReport::instance().finish(store, tr("preferences"));
    StoreFile::keepPrivate(store);
}

void Setting::on_firefox_toggled(bool on)
{
    writeBrowserSwitch(QStringLiteral("firefox"), on);
}

void Setting::on_chrome_toggled(bool on)
{
    writeBrowserSwitch(QStringLiteral("chrome"), on);
}

void Setting::on_opera_toggled(bool on)
{
    writeBrowserSwitch(QStringLiteral("opera"), on);
}

void Setting::on_ie_toggled(bool on)
{
    writeBrowserSwitch(QStringLiteral("ie"), on);
}

void Setting::on_safari_toggled(bool)
{
}

void Setting::on_mtti_toggled(bool)
{
}

void Setting::on_groupBox_8_toggled(bool on)
{
    // Not while the preferences are loaded during construction.
    if (!ui->listWidget->currentItem())
        return;
    ui->ie->setChecked(on);
    ui->firefox->setChecked(on);
    ui->chrome->setChecked(on);
    ui->opera->setChecked(on);
    ui->safari->setChecked(on);
}

void Setting::on_filebrowse_clicked()
{
    const QString current = ui->savefilesto->text();
    const QString start = isWritableDirectory(current) ? current : QDir::homePath();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (isWritableDirectory(chosen))
        ui->savefilesto->setText(chosen);
}

void Setting::wrapLongPageNames()
{
    // A translated page name longer than the English one wraps onto a second
    // line rather than being cut short.
    ui->listWidget->setWordWrap(true);
    ui->listWidget->setTextElideMode(Qt::ElideNone);
}

void Setting::widenColumnsToTitles(QTableWidget *table)
{
    // The last column stretches over what is left; the others keep their
    // titles whole whatever the language.
    QHeaderView *header = table->horizontalHeader();
    const int last = header->count() - 1;
    for (int column = 0; column < last; ++column)
        header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));
    // The stretched column never shrinks below the width it was last given,
    // which the form left at the default: make that its title's width, so it
    // can give room back instead of scrolling.
    header->resizeSection(last, header->sectionSizeHint(last));
}

void Setting::keepLastTitleWhole(QTableWidget *table)
{
    // The stretched last column gets what the table has left; when that is
    // less than its title, the columns before it give up their spare width.
    QHeaderView *header = table->horizontalHeader();
    const int last = header->count() - 1;
    int left = table->viewport()->width();
    for (int column = 0; column < last; ++column)
        left -= header->sectionSize(column);
    int missing = header->sectionSizeHint(last) - left;
    for (int other = last - 1; other >= 0 && missing > 0; --other) {
        const int given = qMin(missing, header->sectionSize(other) - header->sectionSizeHint(other));
        if (given <= 0)
            continue;
        header->resizeSection(other, header->sectionSize(other) - given);
        missing -= given;
    }
}

bool Setting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        for (QTableWidget *table : {ui->tableWidget, ui->tableWidget_2}) {
            if (watched == table->viewport())
                keepLastTitleWhole(table);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Setting::keepStyleNamesLeftToRight()
{
    // The style names are Latin; in a right-to-left dialog a trailing sign
    // would jump to the front ("GTK+" shown as "+GTK") unless a left-to-right
    // mark follows it. The item keeps the bare name for setting the style.
    const QChar leftToRightMark(0x200E);
    QComboBox *styles = ui->chooseStyle;
    for (int index = 0; index < styles->count(); ++index) {
        const QString name = styles->itemText(index);
        styles->setItemData(index, name, Qt::UserRole);
        if (!name.isEmpty() && !name.back().isLetterOrNumber())
            styles->setItemText(index, name + leftToRightMark);
    }
}

void Setting::letTrailingBlanksGive()
{
    // Blanks after a text line up the fields beside it; the layout may take
    // them back when room is short, never the words.
    for (QWidget *widget : findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(widget);
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const QString text = label ? label->text() : button ? button->text() : QString();
        const QString words = text.trimmed();
        if (words.isEmpty() || text.endsWith(words) || (label && label->wordWrap()))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        const int blanks = metrics.horizontalAdvance(text) - metrics.horizontalAdvance(words);
        widget->setMinimumWidth(widget->minimumSizeHint().width() - blanks);
    }
}
