/*
 * Maps an extension to one of six category names by searching the lists case-insensitively in a
 * fixed order. A missing or unlisted extension gives "Others".
 */
#include "CategoryRule.h"

#include <QFileInfo>
#include <QList>
#include <QPair>

QString CategoryRule::categoryOf(const QString &suffix) const
{
    if (suffix.isEmpty())
        return QStringLiteral("Others");
    // Looked up in this order, so a suffix listed twice takes the first match.
    const QList<QPair<const QStringList *, QString>> lookupOrder = {
        {&compressed, QStringLiteral("Compressed")}, {&videos, QStringLiteral("Videos")},
        {&audio, QStringLiteral("Audio")},           {&apps, QStringLiteral("Applications")},
        {&docs, QStringLiteral("Documents")},        {&images, QStringLiteral("Images")}};
    for (const auto &category : lookupOrder) {
        if (category.first->contains(suffix, Qt::CaseInsensitive))
            return category.second;
    }
    return QStringLiteral("Others");
}

// The suffix is the text after the last dot, so "a.tar.gz" is looked up as "gz" and "README" gives
// "Others".
QString CategoryRule::categoryForFile(const QString &name) const
{
    return categoryOf(QFileInfo(name).suffix());
}
