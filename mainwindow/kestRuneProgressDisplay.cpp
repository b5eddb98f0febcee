#include "kestRune.h"

void kestRune::showProgress(QString, QString, QString, QString, int, int)
{
}

void kestRune::sizeEntry(int)
{
}

void kestRune::firstEntry(int, int)
{
}

void kestRune::downloadedSize(int, QString, QString, QString)
{
}

void kestRune::totalSpeed(int, QString)
{
}

void kestRune::calculatingHash(int)
{
}

void kestRune::hashResult(int, QString)
{
}

void kestRune::corrrectionEntry(int)
{
}

void kestRune::getAuthentication(int)
{
}

void kestRune::setAuthentication(QString, QString, int)
{
}

void kestRune::updateDownload(int, QString)
{
}

void kestRune::updateDownload(int, int)
{
}

void kestRune::invokeRefreshDownload()
{
}

void kestRune::correctAutoResume(int)
{
}

void kestRune::displaySegments()
{
}
