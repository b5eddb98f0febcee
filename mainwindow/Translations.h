#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <Qt>
#include <QString>

// The interface languages: the name the preferences store for each, its
// compiled-in catalogue and its writing direction. English is built in.
class Translations
{
public:
    // Empty for English and for a name outside the table.
    static QString catalogueFile(const QString &language);
    static QString cataloguePath(const QString &language);
    static Qt::LayoutDirection layoutDirection(const QString &language);
};

#endif
