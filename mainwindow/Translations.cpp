#include "Translations.h"

#include <QApplication>
#include <QHash>
#include <QTranslator>

namespace {
const QHash<QString, QString> &catalogues()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("العربية"), QStringLiteral("kestrune-AR.qm")},
        {QStringLiteral("简体中文"), QStringLiteral("kestrune-ZH_CN.qm")},
        {QStringLiteral("Italiano"), QStringLiteral("kestrune-IT.qm")},
        {QStringLiteral("Czech"), QStringLiteral("kestrune-CS.qm")},
        {QStringLiteral("Français"), QStringLiteral("kestrune-FR.qm")},
        {QStringLiteral("Português Brasileiro"), QStringLiteral("kestrune-PTBR.qm")},
        {QStringLiteral("বাংলা"), QStringLiteral("kestrune-BN.qm")},
        {QStringLiteral("Español"), QStringLiteral("kestrune-SP.qm")},
        {QStringLiteral("فارسی"), QStringLiteral("kestrune-FA.qm")},
        {QStringLiteral("Türkçe"), QStringLiteral("kestrune-TR.qm")},
        {QStringLiteral("Polski"), QStringLiteral("kestrune-PL.qm")},
        {QStringLiteral("Русский"), QStringLiteral("kestrune-RU.qm")},
        {QStringLiteral("Deutsch"), QStringLiteral("kestrune-DE.qm")},
        {QStringLiteral("Nederlands"), QStringLiteral("kestrune-NL.qm")},
        {QStringLiteral("Кыргызча"), QStringLiteral("kestrune-KY.qm")},
        {QStringLiteral("Indonesian"), QStringLiteral("kestrune-IN.qm")},
        {QStringLiteral("Ukranian"), QStringLiteral("kestrune-UA.qm")},
    };
    return table;
}
}

QString Translations::catalogueFile(const QString &language)
{
    return catalogues().value(language);
}

QString Translations::cataloguePath(const QString &language)
{
    return QStringLiteral(":/Translations/Translations/") + catalogueFile(language);
}

Qt::LayoutDirection Translations::layoutDirection(const QString &language)
{
    const bool rightToLeft = language == QStringLiteral("فارسی") || language == QStringLiteral("العربية");
    return rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

void Translations::install(QTranslator &translator, const QString &language)
{
    if (language == QLatin1String("English"))
        return;
    if (translator.load(cataloguePath(language)))
        QCoreApplication::installTranslator(&translator);
    QApplication::setLayoutDirection(layoutDirection(language));
}
