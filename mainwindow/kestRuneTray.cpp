/*
 * Runs the main window's system tray behaviour: the tray menu, restoring the window from the tray,
 * completion and error balloons, and hiding to the tray on minimise. changeEvent records whether
 * the window was maximised and, when the minimise-to-tray setting is on, defers a call to
 * hideToTray. hideToTray hides the window and starts trayWatchTimer, whose keepWindowReachable
 * shows the window minimised again if the tray disappears. actionRestore_triggered stops that
 * timer and clears the minimised flag before showing. The restoreMaximised flag, shared by these
 * methods, decides whether a restored window comes back maximised.
 */
#include "kestRune.h"
#include "SystemTrayProbe.h"
#include "Translations.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "settings/PreferenceChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QWindowStateChangeEvent>

QIcon kestRune::applicationIcon() const
{
    QIcon icon;
    icon.addFile(QStringLiteral(":icons/icons/kestRune.png"), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

void kestRune::createTrayIconCustomMenu()
{
    // Both actions are parented to the window, as is the menu below, so Qt deletes them with it;
    // the menu mixes these with actions from the designer form.
    showIconWidgetAction = new QAction(QIcon(QStringLiteral(":icons/icons/gear_red.png")),
                                       tr("Show/Hide icon widget"), this);
    showIconWidgetAction->setIconVisibleInMenu(true);
    connect(showIconWidgetAction, &QAction::triggered, this, &kestRune::actionShow_IconWidget_triggered);
    restoreAction = new QAction(QIcon(QStringLiteral(":icons/icons/kestrune_16.png")), tr("Restore"), this);
    restoreAction->setIconVisibleInMenu(true);
    connect(restoreAction, &QAction::triggered, this, &kestRune::actionRestore_triggered);

    trayMenu = new QMenu(this);
    trayMenu->addAction(ui->actionAdd_Url);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionAdd_Youtube_URL);
    trayMenu->addAction(showIconWidgetAction);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionCheck_for_an_update);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionSettings);
    trayMenu->addAction(restoreAction);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionExit);
}

void kestRune::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Any other activation reason, such as a context-menu request, is ignored here.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick
        || reason == QSystemTrayIcon::MiddleClick)
        actionRestore_triggered();
}

void kestRune::actionRestore_triggered()
{
    // Stopped first so a pending tray check cannot show the window minimised again after this
    // restore.
    if (trayWatchTimer)
        trayWatchTimer->stop();
    if (isHidden() || isMinimized()) {
        // The minimised flag is cleared before showing: shown with it, the
        // window would come up minimised and be sent to the tray again.
        const Qt::WindowStates size = restoreMaximised ? Qt::WindowMaximized : Qt::WindowNoState;
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | size);
        show();
    }
    // Raised and activated even when the window was already visible, so a tray click always brings
    // it to the front.
    raise();
    activateWindow();
}

void kestRune::trayIconMessage(QString message, QString kind, QString filePath)
{
    // The timeout combo's index is turned into seconds by PreferenceChoices, then into the
    // milliseconds showMessage takes.
    const int milliseconds = PreferenceChoices::notificationSeconds(settings.ui->timeOut->currentIndex()) * 1000;
    // completionMessage and completionBalloonFile tell trayBalloonClicked what the last balloon
    // was; an error balloon clears the flag so clicking it opens nothing, and a kind with its
    // option off shows no balloon and changes neither field.
    if (settings.ui->snocod->isChecked() && kind == QLatin1String("SUCCESS")) {
        completionMessage = true;
        completionBalloonFile = filePath;
        trayIcon->showMessage(tr("Download Completed!"), message, QSystemTrayIcon::Information, milliseconds);
    } else if (settings.ui->snoe->isChecked() && kind == QLatin1String("ERROR")) {
        completionMessage = false;
        trayIcon->showMessage(tr("Download Error!"), message, QSystemTrayIcon::Warning, milliseconds);
    }
}

void kestRune::trayBalloonClicked()
{
    // Only a completion balloon names a file; any other balloon opens nothing.
    if (completionMessage && !completionBalloonFile.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(completionBalloonFile));
}

void kestRune::reportStoreWriteFailure(const QString &storeName, const QString &path, const QString &reason)
{
    const QString title = tr("Could not save the %1").arg(storeName);
    // Shown by the window's boxes and balloons only, in its direction.
    const QString shownPath = Translations::leftToRightPart(QDir::toNativeSeparators(path), layoutDirection());
    const QString text = tr("%1: %2\nIts earlier content is kept.").arg(shownPath, reason);
    // Kept in both title and text form whether a balloon or a box reports it.
    lastStoreWriteFailure = title + QLatin1Char('\n') + text;
    // A balloon needs both an available tray and a visible icon; otherwise a message box is shown.
    if (QSystemTrayIcon::isSystemTrayAvailable() && trayIcon->isVisible()) {
        trayIcon->showMessage(title, text, QSystemTrayIcon::Warning, PreferenceChoices::notificationSeconds(settings.ui->timeOut->currentIndex()) * 1000);
        return;
    }
    // Non-modal and deleted on close, so reporting does not block the caller and each box frees
    // itself.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void kestRune::changeEvent(QEvent *event)
{
    // The base class keeps fonts, palettes and styles up to date.
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    // While not minimised the current maximised state is recorded; on the change into minimised,
    // the state before or now decides, so maximised then minimised gives true; further changes
    // while already minimised keep the flag.
    if (!isMinimized())
        restoreMaximised = isMaximized();
    else if (!(before & Qt::WindowMinimized))
        restoreMaximised = (before | windowState()) & Qt::WindowMaximized;

    // Nothing more happens unless minimise-to-tray is checked and the window is now minimised.
    if (!settings.ui->mtti->isChecked() || !isMinimized())
        return;
    if (currentDesktop.contains(QLatin1String("Unity")))
        activateWindow();
    // Hidden once the state change is processed, and only if no restore came first.
    QTimer::singleShot(0, this, [this] {
        // Checked again because a restore may have run before this deferred call.
        if (isMinimized() && isVisible())
            hideToTray(restoreMaximised);
    });
    event->accept();
}

void kestRune::hideToTray(bool maximised)
{
    // Stored even when falling back to minimising, so a later restore uses it.
    restoreMaximised = maximised;
    if (!SystemTrayProbe::isAvailable()) {
        // Nothing would bring a hidden window back: the taskbar keeps it.
        showMinimized();
        return;
    }
    hide();
    if (!trayWatchTimer) {
        trayWatchTimer = new QTimer(this);
        connect(trayWatchTimer, &QTimer::timeout, this, &kestRune::keepWindowReachable);
    }
    // trayWatchTimer is created once and reused; each hide restarts it with trayWatchInterval.
    trayWatchTimer->start(trayWatchInterval);
}

void kestRune::keepWindowReachable()
{
    // Once the window is shown by any means the watch is no longer needed.
    if (!isHidden()) {
        trayWatchTimer->stop();
        return;
    }
    // While the tray exists the window stays hidden and the timer keeps firing.
    if (SystemTrayProbe::isAvailable())
        return;
    trayWatchTimer->stop();
    // The tray has gone, so the window returns minimised to the taskbar, keeping its maximised
    // size for later.
    setWindowState(Qt::WindowMinimized | (restoreMaximised ? Qt::WindowMaximized : Qt::WindowNoState));
    show();
}

void kestRune::showAtStart()
{
    // wasMaximized comes from readInterfaceSettings, so the first restore matches the stored
    // state.
    restoreMaximised = wasMaximized;
    const Qt::WindowStates size = wasMaximized ? Qt::WindowMaximized : Qt::WindowNoState;
    // Three outcomes: shown normally, hidden to the tray when both tray options hold and a tray
    // exists, or shown minimised.
    if (!settings.ui->mtotrayonstup->isChecked()) {
        setWindowState(size);
        show();
        return;
    }
    if (settings.ui->mtti->isChecked() && SystemTrayProbe::isAvailable()) {
        // Never shown: the tray icon brings the window up.
        hideToTray(wasMaximized);
        return;
    }
    setWindowState(Qt::WindowMinimized | size);
    show();
}

void kestRune::actionShow_IconWidget_triggered()
{
    // Toggles the icon widget; the status text is reset each time it is shown.
    if (!widgetIcon.isHidden()) {
        widgetIcon.hide();
        return;
    }
    widgetIcon.show();
    widgetIcon.setStatusText(tr("No active downloads!"));
    widgetIcon.activateWindow();
}

QWidget *kestRune::messageBoxParent()
{
    // Boxes go over the batch window while it is open, so they are not hidden behind it.
    if (batchDownload.isVisible())
        return &batchDownload;
    return this;
}
