/*
 * Brings stored preferences up to the current schema and applies the settings that take effect at
 * once. upgradeSettings reads the schema number from the firstTime spin box; a fresh install gets
 * defaults, an older schema keeps its choices, and both then save, reload and run the browser
 * integration dialog. apply_settings sets table colours and style, starts or stops the scheduler
 * once per dirty flag and installs a proxy through ProxyChoice. setLanguage keeps the language
 * menu single-choice and stores the choice for the next start.
 */
#include "kestRune.h"
#include "ButtonLabelStyle.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "engine/ProxyChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QSpinBox>

namespace {
const int currentSchema = 22;
// Index of English in the language combo, chosen on a first start.
const int englishIndex = 5;
const char defaultUserAgent[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_11_6) AppleWebKit/537.36 "
                                "(KHTML, like Gecko) Chrome/52.0.2743.116 Safari/537.36";
}

int kestRune::upgradeSettings()
{
    Ui::Setting *preferences = settings.ui;
    const int schema = preferences->firstTime->value();
    // An up-to-date or newer schema returns its number without the dialog; otherwise the return
    // value is the dialog's exec result.
    if (schema >= currentSchema)
        return schema;

    checkDirectory();
    // A positive schema keeps the stored window layout and only resets the user agent.
    if (schema > 0) {
        preferences->firstTime->setValue(currentSchema);
        readInterfaceSettings();
        preferences->userAgent->setText(QString::fromLatin1(defaultUserAgent));
    } else {
        settings.setDefaults();
        preferences->savefilesto->setText(defaultSaveFolder);
        preferences->firstTime->setValue(currentSchema);
        preferences->chooseLanguage->setCurrentIndex(englishIndex);
        ui->actionTool_Bar->setChecked(true);
        ui->actionStatusbar->setChecked(false);
        for (QAction *column : {ui->actionSize, ui->actionStatus, ui->actionDownloaded, ui->actionSpeed,
                                ui->actionPercent, ui->actionEst_Time, ui->actionStarted_On,
                                ui->actionFinished_On})
            column->setChecked(true);
        preferences->userAgent->setText(QString::fromLatin1(defaultUserAgent));
        // Written and then read back so the column actions' handlers set the table to the new
        // defaults.
        writeInterfaceSettings();
        readInterfaceSettings();
        preferences->groupBox_8->setChecked(true);
    }
    // Every upgrade turns on all four browser integrations.
    for (QCheckBox *browser : {preferences->firefox, preferences->chrome, preferences->opera, preferences->ie})
        browser->setChecked(true);
    if (schema > 0)
        writeInterfaceSettings();

    // Saved and then reloaded so the dialog works with the stored values.
    settings.saveSettings();
    settings.loadSettings();
    return browserIntegrationDialog.exec();
}

void kestRune::apply_settings()
{
    ui->tableWidget->setAlternatingRowColors(settings.ui->altRowColors->isChecked());
    ButtonLabelStyle::install(settings.ui->chooseStyle->currentData().toString());
    // Each dirty flag is cleared after use, so the scheduler is started or stopped once per
    // change.
    if (startSchedDirty) {
        startScheduler();
        startSchedDirty = false;
    }
    if (stopSchedDirty) {
        stopScheduler();
        stopSchedDirty = false;
    }
    applyProxySettings();
}

void kestRune::applyProxySettings()
{
    const Ui::Setting *preferences = settings.ui;
    // When none of the three options is checked, no proxy is installed and the earlier one stays.
    if (preferences->no_proxy->isChecked()) {
        ProxyChoice::install(ProxyChoice::direct());
    } else if (preferences->use_s_proxy->isChecked()) {
        ProxyChoice::install(ProxyChoice::fromEnvironment(QProcessEnvironment::systemEnvironment()));
    } else if (preferences->man_proxy->isChecked()) {
        static const QNetworkProxy::ProxyType types[] = {QNetworkProxy::HttpProxy, QNetworkProxy::Socks5Proxy,
                                                         QNetworkProxy::FtpCachingProxy};
        // The combo index is clamped, so no selection (-1) gives an HTTP proxy and an index past
        // the table gives FTP caching.
        const int typeIndex = qBound(0, preferences->proxyType->currentIndex(), 2);
        QNetworkProxy proxy(types[typeIndex], preferences->proxy_addr->text(),
                            quint16(preferences->port_num->value()));
        // An empty user name or password is left unset on the proxy.
        if (!preferences->username->text().isEmpty())
            proxy.setUser(preferences->username->text());
        if (!preferences->pwd->text().isEmpty())
            proxy.setPassword(preferences->pwd->text());
        ProxyChoice::install(ProxyChoice::manual(proxy));
    }
}

void kestRune::setLanguage(QAction *action)
{
    // Clicking the checked language would uncheck it; it is checked again so one language always
    // stays chosen.
    if (!action->isChecked()) {
        action->setChecked(true);
        return;
    }
    int chosen = 0;
    // The action's position in languageActions is used as the combo index, so both must list
    // languages in the same order.
    for (int index = 0; index < languageActions.size(); ++index) {
        if (languageActions.at(index) == action)
            chosen = index;
        languageActions.at(index)->setChecked(false);
    }
    action->setChecked(true);
    settings.ui->chooseLanguage->setCurrentIndex(chosen);
    settings.saveSettings();
    // The new language is not applied now; the user is told it takes effect on the next start.
    Setting::tellLanguageAppliesAtNextStart(this);
}

