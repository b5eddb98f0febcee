#ifndef SETTING_H
#define SETTING_H

#include "AddSite.h"
#include "Categories.h"
#include "CustomQueue.h"
#include "SiteLoginStore.h"

#include "engine/CurrentDownloads.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCloseEvent;
class QShowEvent;
class QTableWidget;
class QComboBox;
class QSettings;
class QTimeEdit;

namespace Ui {
class Setting;
}

// The preferences dialog. Its widgets are the program's live preferences:
// other parts read a preference from the widget when they need it, so unsaved
// edits apply at once and every close without OK reloads the stored values.
class Setting : public QDialog
{
    Q_OBJECT
public:
    explicit Setting(QWidget *parent = nullptr);
    ~Setting() override;

    // Preferences file: writes every key from the widgets / reads every key
    // into them, each change running the widget's own slots.
    void saveSettings();
    void loadSettings();
    // First-run values into the widgets; saves nothing.
    void setDefaults();

    // Queue tab of the Scheduler page.
    void showDefaultQueue();
    void showCustomQueue();
    void fillCustomQueueTable();

    // The reversible shift that keeps site passwords out of plain sight.
    static QString scramblePassword(const QString &password);
    static QString unscramblePassword(const QString &stored);

    // Where the browser integration's ignored file types are written.
    static QString ignoreFileListPath();

    // The form's texts are set once, as it is built: a language chosen later
    // applies at the next start, which the user is told.
    static void tellLanguageAppliesAtNextStart(QWidget *parent);

    Ui::Setting *ui;
    AddSite addSite;
    SiteLoginStore siteLogins;
    // A copy of the main window's download list, put in before the dialog is shown.
    QList<CurrentDownloads> defaultQueue;
    // The custom queue being edited; saveQueueChanges points to it.
    QList<CurrentDownloads> customQueue;
    CustomQueue customQueueHistory;
    Categories categories;
    bool queuePagePrepared = false;
    // The custom queue was shown or edited and not yet handed back.
    bool customQueueChanged = false;
    // Interface language name as last loaded; decides the layout direction.
    QString currentLanguage;
    // The language chosen when the dialog opened: confirming another one
    // tells the user when it applies.
    QString languageWhenShown;

signals:
    void applySettings();
    void clearHistory();
    void saveQueueChanges(QList<CurrentDownloads> *customQueue);
    void startNow();
    void showBrowserIntegrationDialog();

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void enableProxy(bool on);
    void enableCategory(bool on);
    void on_pushButton_clicked();
    void on_filebrowse_clicked();
    void changePage(int row);
    void on_new_site_clicked();
    void addSiteDetails(QString site, QString user, QString password, QString cookies, bool editMode);
    void on_edit_site_clicked();
    void on_remove_site_clicked();
    void on_once_toggled(bool on);
    void on_daily_toggled(bool on);
    void on_firefox_toggled(bool on);
    void on_chrome_toggled(bool on);
    void on_opera_toggled(bool on);
    void on_ie_toggled(bool on);
    void on_queueBox_currentIndexChanged(int index);
    void on_del_clicked();
    void on_up_clicked();
    void on_down_clicked();
    void on_Reset_clicked();
    void on_chooseCategory_currentIndexChanged(int index);
    void on_categoriesList_textChanged();
    void on_startNow_clicked();
    void on_browserIntegrationButton_clicked();
    void on_groupBox_8_toggled(bool on);
    void on_mtti_toggled(bool on);

    // Escape takes the Cancel path, so unsaved edits never stay live.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_safari_toggled(bool on);

private:
    void fixSizeToPages();
    void wrapLongPageNames();
    void letTrailingBlanksGive();
    void keepStyleNamesLeftToRight();
    void widenColumnsToTitles(QTableWidget *table);
    void keepLastTitleWhole(QTableWidget *table);
    void writeBrowserSwitch(const QString &key, bool on);
    void loadStartTimes(QSettings &store);
    // Puts a stored or first-run value into a preference's widget; kind is
    // the preference's kind in the preferences file's table.
    void applyPreference(QWidget *widget, int kind, const QVariant &value);
    void loadTime(QTimeEdit *edit, const QString &text);
    void setComboIndex(QComboBox *box, int index);
    int firstRunIndexOf(const QComboBox *box) const;
    void reloadStores();
    void saveAndReloadStores();
    void showReloadedLists();
    void handBackCustomQueue();
    void writeIgnoreFileList();
    void prepareQueuePage();
    void prepareCategoriesPage();
    void showCategoryList(int index);
    void fillSitesTable();
    void setQueueButtonsEnabled(bool enabled);
    void clearQueueTable();
    void appendQueueRow(const CurrentDownloads &record);
    void renumberCustomQueue();
    void moveCustomQueueRow(int row, int targetRow);
    void addDefaultCategories();
};

#endif
