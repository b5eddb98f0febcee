#include "kestRune.h"

int kestRune::on_actionCancel_All_triggered()
{
    return 1;
}

void kestRune::on_actionDelete_All_triggered()
{
}

void kestRune::deleteAll()
{
}

void kestRune::redownload()
{
}

void kestRune::actionDelete_from_Disk_triggered()
{
}

void kestRune::on_actionDelete_triggered()
{
}

void kestRune::moveToPosition(QAction *)
{
}

void kestRune::contextMenu()
{
}

void kestRune::copyDownUrl()
{
}

void kestRune::openfile()
{
}

void kestRune::opendirectory()
{
}

void kestRune::showInfo()
{
}

void kestRune::on_tableWidget_doubleClicked(QModelIndex)
{
}
