#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <Qt>
#include <QString>

class QTranslator;

// The interface languages: the name the preferences store for each, its
// compiled-in catalogue and its writing direction. English is built in.
class Translations
{
public:
    // Empty for English and for a name outside the table.
    static QString catalogueFile(const QString &language);
    static QString cataloguePath(const QString &language);
    static Qt::LayoutDirection layoutDirection(const QString &language);
    // Loads the language's catalogue into translator, installs it and sets
    // the application's direction; "English" changes nothing. A catalogue
    // that fails to load leaves the texts in English, without a message.
    static void install(QTranslator &translator, const QString &language);
};

#endif
