#include "kestRune.h"

void kestRune::showAllDownloads()
{
}

void kestRune::showRunningDownloads()
{
}

void kestRune::showPausedDownloads()
{
}

void kestRune::showCompletedDownloads()
{
}

void kestRune::showFailedDownloads()
{
}

void kestRune::showCancelledDownloads()
{
}

void kestRune::mapAllRows()
{
}

void kestRune::mapRunningRows()
{
}

void kestRune::mapPausedRows()
{
}

void kestRune::markSpeedChoice(int)
{
}

void kestRune::copyUrlOfRow(int)
{
}

void kestRune::openDirectoryOfRow(int)
{
}

void kestRune::showInfoOfRow(int)
{
}

void kestRune::storeSpeedChoice(int, QAction *)
{
}

int kestRune::moveCurrentEntry(int, QAction *)
{
    return -2;
}
