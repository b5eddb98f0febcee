#include "kestRune.h"

void kestRune::setStartSched()
{
}

void kestRune::setStopSched()
{
}

void kestRune::startScheduler()
{
}

void kestRune::stopScheduler()
{
}

void kestRune::startAllScheduledDownloads()
{
}

void kestRune::stopAllScheduledDownloads()
{
}

void kestRune::on_actionStop_Scheduler_triggered()
{
}

void kestRune::on_actionDo_nothing_triggered()
{
}

void kestRune::on_actionTurn_off_computer_triggered()
{
}

void kestRune::on_actionExit_Download_Manager_triggered()
{
}
