#include "kestRune.h"

QIcon kestRune::fileIconFor(const QString &)
{
    return QIcon();
}

QString kestRune::formatSize(qint64)
{
    return QString();
}

QString kestRune::categoryForFile(const QString &)
{
    return QStringLiteral("Others");
}

QString kestRune::makeUniqueFileName(const QString &, const QString &name)
{
    return name;
}
