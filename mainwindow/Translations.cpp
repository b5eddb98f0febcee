/*
 * Maps each interface language, by the name the preferences store, to the program's compiled-in
 * catalogue and to Qt's own locale code, and sets up translators from them. install loads the
 * program's catalogue from resources and sets the application's layout direction; installToolkit
 * loads Qt's qtbase catalogue from a folder, using the system locale's name when English is
 * chosen. Only the Persian and Arabic names give a right-to-left direction. A name outside the
 * table yields empty file names and codes.
 */
#include "Translations.h"

#include <QApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

namespace {
struct Language {
    QString catalogue;
    QString toolkitCode;
};

// Built once, on the first call, as a function-local static; value() on a missing key returns a
// default Language whose two strings are empty, and catalogueFile and toolkitCode pass that on.
const QHash<QString, Language> &languages()
{
    static const QHash<QString, Language> table = {
        {QStringLiteral("العربية"), {QStringLiteral("kestrune-AR.qm"), QStringLiteral("ar")}},
        {QStringLiteral("简体中文"), {QStringLiteral("kestrune-ZH_CN.qm"), QStringLiteral("zh_CN")}},
        {QStringLiteral("Italiano"), {QStringLiteral("kestrune-IT.qm"), QStringLiteral("it")}},
        {QStringLiteral("Czech"), {QStringLiteral("kestrune-CS.qm"), QStringLiteral("cs")}},
        {QStringLiteral("Français"), {QStringLiteral("kestrune-FR.qm"), QStringLiteral("fr")}},
        {QStringLiteral("Português Brasileiro"), {QStringLiteral("kestrune-PTBR.qm"), QStringLiteral("pt_BR")}},
        {QStringLiteral("বাংলা"), {QStringLiteral("kestrune-BN.qm"), QStringLiteral("bn")}},
        {QStringLiteral("Español"), {QStringLiteral("kestrune-SP.qm"), QStringLiteral("es")}},
        {QStringLiteral("فارسی"), {QStringLiteral("kestrune-FA.qm"), QStringLiteral("fa")}},
        {QStringLiteral("Türkçe"), {QStringLiteral("kestrune-TR.qm"), QStringLiteral("tr")}},
        {QStringLiteral("Polski"), {QStringLiteral("kestrune-PL.qm"), QStringLiteral("pl")}},
        {QStringLiteral("Русский"), {QStringLiteral("kestrune-RU.qm"), QStringLiteral("ru")}},
        {QStringLiteral("Deutsch"), {QStringLiteral("kestrune-DE.qm"), QStringLiteral("de")}},
        {QStringLiteral("Nederlands"), {QStringLiteral("kestrune-NL.qm"), QStringLiteral("nl")}},
        {QStringLiteral("Кыргызча"), {QStringLiteral("kestrune-KY.qm"), QStringLiteral("ky")}},
        {QStringLiteral("Indonesian"), {QStringLiteral("kestrune-IN.qm"), QStringLiteral("id")}},
        {QStringLiteral("Ukranian"), {QStringLiteral("kestrune-UA.qm"), QStringLiteral("uk")}},
    };
    return table;
}
}

QString Translations::catalogueFile(const QString &language)
{
    return languages().value(language).catalogue;
}

QString Translations::cataloguePath(const QString &language)
{
    // For a name outside the table the file part is empty, so the path names only the resource
    // folder and the load in install fails.
    return QStringLiteral(":/Translations/Translations/") + catalogueFile(language);
}

Qt::LayoutDirection Translations::layoutDirection(const QString &language)
{
    const bool rightToLeft = language == QStringLiteral("فارسی") || language == QStringLiteral("العربية");
    return rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

QString Translations::leftToRightPart(const QString &text, Qt::LayoutDirection sentenceDirection)
{
    if (sentenceDirection != Qt::RightToLeft)
        return text;
    const QChar leftToRightIsolate(0x2066);
    const QChar popDirectionalIsolate(0x2069);
    // Example: "/run/x" becomes U+2066, "/run/x", U+2069, so a right-to-left sentence lays it out
    // as one left-to-right unit.
    return leftToRightIsolate + text + popDirectionalIsolate;
}

void Translations::install(QTranslator &translator, const QString &language)
{
    if (language == QLatin1String("English"))
        return;
    if (translator.load(cataloguePath(language)))
        QCoreApplication::installTranslator(&translator);
    // The direction is set whether or not the catalogue loaded, so a right-to-left language whose
    // catalogue failed still mirrors the layout.
    QApplication::setLayoutDirection(layoutDirection(language));
}

QString Translations::toolkitCode(const QString &language)
{
    return languages().value(language).toolkitCode;
}

QString Translations::toolkitCatalogue(const QString &language, const QLocale &systemLocale)
{
    const QString code = language == QLatin1String("English") ? systemLocale.name() : toolkitCode(language);
    // Example: "Deutsch" gives "qtbase_de"; English on a system locale named "de_DE" gives
    // "qtbase_de_DE"; an unknown name gives an empty string, which installToolkit refuses.
    return code.isEmpty() ? QString() : QStringLiteral("qtbase_") + code;
}

bool Translations::installToolkit(QTranslator &translator, const QString &language, const QLocale &systemLocale,
                                  const QString &folder)
{
    const QString catalogue = toolkitCatalogue(language, systemLocale);
    if (catalogue.isEmpty() || !translator.load(catalogue, folder))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
