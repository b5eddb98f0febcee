#include "kestRune.h"

void kestRune::on_actionPause_triggered()
{
}

void kestRune::stopAllDownloads()
{
}

void kestRune::on_actionPause_All_triggered()
{
}

void kestRune::pauseUpdate(int)
{
}

void kestRune::resumeUpdate(int, QString, QString, QString)
{
}

void kestRune::resumeDownloadAt(int)
{
}

void kestRune::startAllDownloads(QAction *)
{
}

void kestRune::startQueuedDownload()
{
}

void kestRune::cancelUpdate(int)
{
}

void kestRune::on_actionCancel_triggered(bool)
{
}

void kestRune::failedEntry(int, QString)
{
}

void kestRune::startBatchDownload(QStringList, bool, bool)
{
}

void kestRune::addOneSegment()
{
}

void kestRune::removeOneSegment()
{
}

void kestRune::setSpeedLimit(QAction *)
{
}

void kestRune::on_actionAll_triggered()
{
}

void kestRune::on_actionResume_triggered()
{
}

void kestRune::forceDownloading()
{
}

void kestRune::stallDownloads(int)
{
}
