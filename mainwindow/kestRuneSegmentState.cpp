#include "kestRune.h"

#include <QDir>

void kestRune::saveCurrentState()
{
}

void kestRune::saveCurrentStateOnce()
{
}

void kestRune::createCacheDir()
{
    QDir().mkpath(dataFolder);
}

void kestRune::checkDirectory()
{
}

int kestRune::savePausedDownloads()
{
    return 0;
}
