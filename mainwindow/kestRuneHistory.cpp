#include "kestRune.h"

void kestRune::loadFinishedDownloads()
{
}

void kestRune::saveFinishedDownloads()
{
}

void kestRune::clearFinishedDownloads()
{
}

void kestRune::clearHistory()
{
}

void kestRune::doneEntry(int)
{
}
