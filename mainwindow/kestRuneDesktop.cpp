#include "kestRune.h"

void kestRune::openDirectoryWithFileSelected(QString, QString)
{
}

void kestRune::previewfile()
{
}

QString kestRune::checkforFile(QString)
{
    return QStringLiteral("NOTFOUND");
}

void kestRune::setCurrentDesktopEnv()
{
    currentDesktop = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"));
}
