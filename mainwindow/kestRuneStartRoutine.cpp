#include "kestRune.h"

QString kestRune::generateFileName(QString)
{
    return QString();
}

void kestRune::starting(QString, QString, QString, int, int, CurrentDownloads *, FinishedDownloads *)
{
}
