#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <Qt>
#include <QString>

class QLocale;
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
    // A path or address set into a translated sentence that a window lays
    // out in sentenceDirection. Inside a right-to-left one it is isolated and
    // keeps its own left-to-right order ("/run/x" never shown as "run/x/");
    // anywhere else it stays as it is, as a mark would be copied with it. A
    // sentence for standard error or a log, which no window lays out, is
    // given Qt::LeftToRight.
    static QString leftToRightPart(const QString &text, Qt::LayoutDirection sentenceDirection);
    // Loads the language's catalogue into translator, installs it and sets
    // the application's direction; "English" changes nothing. A catalogue
    // that fails to load leaves the texts in English, without a message.
    static void install(QTranslator &translator, const QString &language);

    // Qt's code for the language ("de", "zh_CN"); empty for English and for
    // a name outside the table.
    static QString toolkitCode(const QString &language);
    // The name of Qt's own catalogue (dialog buttons, file dialogs) for the
    // chosen language, "qtbase_<code>"; for English, the system locale's.
    static QString toolkitCatalogue(const QString &language, const QLocale &systemLocale);
    // Loads Qt's catalogue from folder and installs it. Where Qt ships none
    // for the language, nothing is installed and Qt's texts stay English.
    static bool installToolkit(QTranslator &translator, const QString &language, const QLocale &systemLocale,
                               const QString &folder);
};

#endif
