#include "kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace {
// Leading number of a "N seconds" preference text.
int balloonSeconds(const QString &text)
{
    return text.section(QLatin1Char(' '), 0, 0).toInt();
}
}

QIcon kestRune::applicationIcon() const
{
    QIcon icon;
    icon.addFile(QStringLiteral(":icons/icons/kestRune.png"), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

void kestRune::createTrayIconCustomMenu()
{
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
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick
        || reason == QSystemTrayIcon::MiddleClick)
        actionRestore_triggered();
}

void kestRune::actionRestore_triggered()
{
    if (isHidden() || isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void kestRune::trayIconMessage(QString message, QString kind)
{
    const int milliseconds = balloonSeconds(settings.ui->timeOut->currentText()) * 1000;
    if (settings.ui->snocod->isChecked() && kind == QLatin1String("SUCCESS"))
        trayIcon->showMessage(tr("Download Completed!"), message, QSystemTrayIcon::Information, milliseconds);
    else if (settings.ui->snoe->isChecked() && kind == QLatin1String("ERROR")) {
        completionMessage = false;
        trayIcon->showMessage(tr("Download Error!"), message, QSystemTrayIcon::Warning, milliseconds);
    }
}

void kestRune::reportStoreWriteFailure(const QString &storeName, const QString &path, const QString &reason)
{
    const QString title = tr("Could not save the %1").arg(storeName);
    const QString text = tr("%1: %2\nIts earlier content is kept.").arg(QDir::toNativeSeparators(path), reason);
    lastStoreWriteFailure = title + QLatin1Char('\n') + text;
    if (QSystemTrayIcon::isSystemTrayAvailable() && trayIcon->isVisible()) {
        trayIcon->showMessage(title, text, QSystemTrayIcon::Warning, balloonSeconds(settings.ui->timeOut->currentText()) * 1000);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void kestRune::changeEvent(QEvent *event)
{
    // The base class keeps fonts, palettes and styles up to date.
    QMainWindow::changeEvent(event);
    if (!settings.ui->mtti->isChecked() || event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    if (currentDesktop.contains(QLatin1String("Unity")))
        activateWindow();
    QTimer::singleShot(0, this, &QWidget::hide);
    event->accept();
}

void kestRune::actionShow_IconWidget_triggered()
{
    if (!widgetIcon.isHidden()) {
        widgetIcon.hide();
        return;
    }
    widgetIcon.show();
    widgetIcon.setStatusText(tr("No active downloads!"));
    widgetIcon.activateWindow();
}
