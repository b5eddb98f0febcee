#ifndef CATEGORYRULE_H
#define CATEGORYRULE_H

#include <QString>
#include <QStringList>

// Sorts files into the six file types by their extension: the lists of
// Compressed, Applications, Documents, Videos, Audio and Images extensions.
// Anything whose extension is in none of them is an "Others" file.
class CategoryRule
{
public:
    // The category word ("Compressed", "Applications", ...) of a suffix;
    // "Others" when no list holds it.
    QString categoryOf(const QString &suffix) const;
    // The category of a file name by what follows the last dot of its last
    // path component.
    QString categoryForFile(const QString &name) const;

    QStringList compressed;
    QStringList apps;
    QStringList docs;
    QStringList videos;
    QStringList audio;
    QStringList images;
};

#endif
