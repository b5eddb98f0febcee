#include "kestRune.h"

void kestRune::saveCurrentDownloads()
{
}

void kestRune::loadCurrentDownloads()
{
}

bool kestRune::currentStoreHasUnfinished()
{
    return false;
}

void kestRune::queueDownload(QString, QString, QString, int)
{
}

void kestRune::saveQueueChanges(QList<CurrentDownloads> *)
{
}
