#include "kestRune.h"
#include "ui_Setting.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

void kestRune::on_actionExit_triggered()
{
    saveCurrentState();
    app_close();
}

void kestRune::app_close()
{
    stateSaveBusy = true;
    saveTimer->stop();
    writeInterfaceSettings();
    saveCurrentDownloads();
    saveFinishedDownloads();
    for (QThread &thread : slotThread)
        thread.quit();
    trayIcon->hide();
    QCoreApplication::exit(0);
}

void kestRune::handleForceExitWindows()
{
    forceExit = true;
    on_actionExit_triggered();
}

void kestRune::autoShutdown()
{
    if (!shutdownArmed)
        return;
    forceExit = true;
    on_actionExit_triggered();
}

void kestRune::autoExit()
{
    if (!forceExit)
        return;
    shutdownArmed = false;
    on_actionExit_triggered();
}

void kestRune::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (settings.ui->ctti->isChecked())
        setVisible(false);
    else
        on_actionExit_triggered();
}
