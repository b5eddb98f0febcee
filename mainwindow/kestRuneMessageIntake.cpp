#include "kestRune.h"

#include <QDebug>

void kestRune::startDownloadFromBrowser(QString message)
{
    qDebug().noquote() << "Download message:" << message;
}
