// The preferences file of the dialog: save, load and first-run values.
#include "Setting.h"

#include "ui_Setting.h"

#include "StoreFile.h"
#include "StoreWriteReport.h"

#include <QSettings>
#include <QVector>

#include <algorithm>

namespace {
// Each index is shared by firstRunValues and firstRunIndexOf, so a first run and a repaired
// out-of-range box select the same item.
const int firstRunSegments = 3;          // "8"
const int firstRunTimeout = 6;           // "10 minutes"
const int firstRunRetryEach = 1;         // "1 minute"
const int firstRunMaxRetries = 7;        // "40"
const int firstRunBatchSegments = 2;     // "4"
const int firstRunLanguage = 5;          // "English"
const int firstRunNotificationTime = 2;  // "10 seconds"
const int kdeStyle = 3;                  // "Oxygen"
// Also a key of preferences() itself. Its presence in the file is what loadSettings takes as proof
// that an earlier run wrote the file.
const QString schemaKey = QStringLiteral("firstTime");

// Decides how widgetValue reads a widget and how applyPreference writes it; each Kind assumes one
// widget class and casts to it without a check.
enum class Kind { Check, Index, Number, Text, PlainText, Time, DateTime, LanguageText };

// One file key bound to the widget that shows it; the widget pointers come from the dialog's ui.
struct Preference
{
    QString key;
    QWidget *widget;
    Kind kind;
};

// Only an exact match on XDG_CURRENT_DESKTOP makes firstRunValues and firstRunIndexOf choose
// kdeStyle.
bool underKde()
{
    return qgetenv("XDG_CURRENT_DESKTOP") == "KDE";
}

// Every key of the preferences file, in the order it is loaded.
QVector<Preference> preferences(Ui::Setting *ui)
{
    // Build an entry from a Latin-1 key, one helper per common Kind; the rarer kinds are written
    // out as Preference{...} in the list.
    const auto check = [](const char *key, QWidget *widget) {
        return Preference{QString::fromLatin1(key), widget, Kind::Check};
    };
    const auto index = [](const char *key, QWidget *widget) {
        return Preference{QString::fromLatin1(key), widget, Kind::Index};
    };
    const auto number = [](const char *key, QWidget *widget) {
        return Preference{QString::fromLatin1(key), widget, Kind::Number};
    };
    const auto text = [](const char *key, QWidget *widget) {
        return Preference{QString::fromLatin1(key), widget, Kind::Text};
    };
    // chooseLanguage appears twice: as an index and as the LanguageText "currentLanguage", whose
    // load sets only the member. startTimeDate is applied by loadStartTimes when startTime is met,
    // and its own entry then does nothing. "ebi" is bound to a QGroupBox, which isChecked and
    // setChecked treat apart from buttons.
    return {
        check("scdoc", ui->scdoc), check("iconWidget", ui->iconWidget), check("mtti", ui->mtti),
        check("cwdf", ui->cwdf), check("ctti", ui->ctti), check("snocod", ui->snocod),
        check("snoe", ui->snoe), check("shwstdd", ui->shwstdd), check("sdcd", ui->sdcd),
        check("mtotrayonstup", ui->mtotrayonstup), check("checkUpdate", ui->checkUpdate),
        check("overwrite", ui->Overwrite), check("rename", ui->Rename), check("skip", ui->skip),
        check("exitDownManager", ui->exitDownManager), text("execCommand", ui->execCommand),
        index("maxsegs", ui->maxsegs), index("timeout", ui->timeout), index("retryeach", ui->retryeach),
        index("maxretries", ui->maxretries), number("maxconcurr", ui->maxconcurr),
        number("maxSpeed", ui->maxSpeed), check("remcomdown", ui->remcomdown),
        check("remcancdown", ui->remcancdown), text("userAgent", ui->userAgent),
        index("maxsegsB", ui->maxsegsB), number("maxconcurrB", ui->maxconcurrB),
        check("altRowColors", ui->altRowColors), check("noColorGrad", ui->noColorGrad),
        index("chooseStyle", ui->chooseStyle), index("chooseLanguage", ui->chooseLanguage),
        Preference{QStringLiteral("currentLanguage"), ui->chooseLanguage, Kind::LanguageText},
        index("timeOut", ui->timeOut), number("firstTime", ui->firstTime),
        check("no_proxy", ui->no_proxy), check("use_s_proxy", ui->use_s_proxy),
        check("man_proxy", ui->man_proxy), text("proxy_addr", ui->proxy_addr),
        number("port_num", ui->port_num), text("username", ui->username), text("pwd", ui->pwd),
        index("proxyType", ui->proxyType), check("startSched", ui->startSched),
        check("daily", ui->daily), check("once", ui->once),
        Preference{QStringLiteral("startTime"), ui->startTime, Kind::Time},
        Preference{QStringLiteral("startTimeDate"), ui->startTimeDate, Kind::DateTime},
        check("sunday", ui->sunday), check("monday", ui->monday), check("tuesday", ui->tuesday),
        check("wednesday", ui->wednesday), check("thursday", ui->thursday),
        check("friday", ui->friday), check("saturday", ui->saturday),
        check("stopSched", ui->stopSched),
        Preference{QStringLiteral("stopTime"), ui->stopTime, Kind::Time},
        check("exitDownMan", ui->exitDownMan), check("shutDownCompS", ui->shutDownCompS),
        number("maxconcurrS", ui->maxconcurrS), index("queueBox", ui->queueBox),
        check("monCilpboard", ui->monClipboard), check("autoStartGrabber", ui->autoStartGrabber),
        check("firefox", ui->firefox), check("chrome", ui->chrome), check("opera", ui->opera),
        check("ie", ui->ie), check("safari", ui->safari), check("ebi", ui->groupBox_8),
        Preference{QStringLiteral("ignoreFileTypeList"), ui->ignoreFileTypeList, Kind::PlainText},
        text("savefilesto", ui->savefilesto), check("AllDownSamDir", ui->AllDownSamDir),
        check("CategDown", ui->CategDown),
    };
}

// A QGroupBox is not a QAbstractButton, so it is tried first. Any other Check widget is cast to a
// button without a check.
bool isChecked(QWidget *widget)
{
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->isChecked();
    return static_cast<QAbstractButton *>(widget)->isChecked();
}

void setChecked(QWidget *widget, bool on)
{
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setChecked(on);
    else
        static_cast<QAbstractButton *>(widget)->setChecked(on);
}

// What setDefaults puts into each key's widget; keys it leaves alone are absent.
QVariantMap firstRunValues()
{
    // Keys missing here, such as iconWidget, execCommand, maxSpeed or proxy_addr, keep what their
    // widget holds when setDefaults runs. When loading a damaged file, they read as an invalid
    // value.
    QVariantMap values = {
        {QStringLiteral("scdoc"), true}, {QStringLiteral("mtti"), false}, {QStringLiteral("cwdf"), true},
        {QStringLiteral("ctti"), true}, {QStringLiteral("snocod"), true}, {QStringLiteral("snoe"), true},
        {QStringLiteral("shwstdd"), true}, {QStringLiteral("sdcd"), true},
        {QStringLiteral("mtotrayonstup"), false}, {QStringLiteral("checkUpdate"), true},
        {QStringLiteral("overwrite"), false}, {QStringLiteral("rename"), true}, {QStringLiteral("skip"), false},
        {QStringLiteral("maxsegs"), firstRunSegments}, {QStringLiteral("timeout"), firstRunTimeout},
        {QStringLiteral("retryeach"), firstRunRetryEach}, {QStringLiteral("maxretries"), firstRunMaxRetries},
        {QStringLiteral("maxconcurr"), 5}, {QStringLiteral("remcomdown"), true},
        {QStringLiteral("remcancdown"), true},
        {QStringLiteral("userAgent"),
         QStringLiteral("Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0")},
        {QStringLiteral("maxsegsB"), firstRunBatchSegments}, {QStringLiteral("maxconcurrB"), 3},
        {QStringLiteral("altRowColors"), true}, {QStringLiteral("chooseLanguage"), firstRunLanguage},
        {QStringLiteral("currentLanguage"), QStringLiteral("English")},
        {QStringLiteral("timeOut"), firstRunNotificationTime}, {QStringLiteral("no_proxy"), false},
        {QStringLiteral("use_s_proxy"), true}, {QStringLiteral("man_proxy"), false},
        {QStringLiteral("startSched"), false}, {QStringLiteral("daily"), true},
        {QStringLiteral("stopSched"), false}, {QStringLiteral("exitDownMan"), false},
        {QStringLiteral("shutDownCompS"), false}, {QStringLiteral("monCilpboard"), true},
        {QStringLiteral("autoStartGrabber"), true}, {QStringLiteral("firefox"), true},
        {QStringLiteral("chrome"), true}, {QStringLiteral("opera"), true}, {QStringLiteral("safari"), false},
        {QStringLiteral("ebi"), true},
    };
    // The style index is preset only on KDE; elsewhere chooseStyle is absent from the map.
    if (underKde())
        values.insert(QStringLiteral("chooseStyle"), kdeStyle);
    return values;
}

// Time and DateTime become Qt::TextDate strings, the same format loadStartTimes and loadTime parse
// back. LanguageText stores the visible item text of the language box, not its index.
QVariant widgetValue(const Preference &preference)
{
    switch (preference.kind) {
    case Kind::Check:
        return isChecked(preference.widget);
    case Kind::Index:
        return static_cast<QComboBox *>(preference.widget)->currentIndex();
    case Kind::Number:
        return static_cast<QSpinBox *>(preference.widget)->value();
    case Kind::Text:
        return static_cast<QLineEdit *>(preference.widget)->text();
    case Kind::PlainText:
        return static_cast<QPlainTextEdit *>(preference.widget)->toPlainText();
    case Kind::Time:
        return static_cast<QTimeEdit *>(preference.widget)->time().toString(Qt::TextDate);
    case Kind::DateTime:
        return static_cast<QDateTimeEdit *>(preference.widget)->dateTime().toString(Qt::TextDate);
    case Kind::LanguageText:
        return static_cast<QComboBox *>(preference.widget)->currentText();
    }
    // Reached only for a value outside Kind's enumerators, since every case returns; an invalid
    // QVariant is then written.
    return QVariant();
}
}

void Setting::saveSettings()
{
    // Same organization and application names as loadSettings, so both open the same file.
    QSettings store(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    // It holds the proxy password.
    StoreFile::keepPrivate(store);
    const QVector<Preference> all = preferences(ui);
    for (const Preference &preference : all)
        store.setValue(preference.key, widgetValue(preference));
    StoreWriteReport::instance().finish(store, tr("preferences"));
    // Run again after finish has written the file, so the file as written is narrowed to its owner
    // as well.
    StoreFile::keepPrivate(store);
}

void Setting::loadSettings()
{
    QSettings store(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    const QVector<Preference> all = preferences(ui);
    // A file of a program that ran before lost a key only by damage: the key
    // takes its first-run value, never "off".
    const QVariantMap fallback = store.contains(schemaKey) ? firstRunValues() : QVariantMap();
    // Kept aside before anything, even a browser switch set while loading,
    // writes over it.
    const bool whole = store.status() == QSettings::NoError
                       && std::all_of(all.cbegin(), all.cend(),
                                      [&store](const Preference &preference) { return store.contains(preference.key); });
    // A copy is made only when the file lacks some key or failed to read, yet holds at least one
    // key. The empty file of a first run makes no copy.
    if (!whole && !store.allKeys().isEmpty())
        StoreFile::keepDamagedCopy(store.fileName());
    for (const Preference &preference : all) {
        QVariant value = store.value(preference.key);
        // Without schemaKey the fallback map is empty too, so a missing key stays invalid and
        // applies as false, 0 or empty text. A missing Index becomes item 0.
        if (!value.isValid())
            value = fallback.value(preference.key);
        // Time entries bypass applyPreference. startTime triggers loadStartTimes, which reads its
        // two keys straight from the store and so ignores the fallback. stopTime is parsed from
        // value, and an empty or malformed text leaves the edit unchanged.
        if (preference.kind == Kind::Time) {
            if (preference.widget == ui->startTime)
                loadStartTimes(store);
            else
                loadTime(ui->stopTime, value.toString());
            continue;
        }
        // kind travels as an int and is cast back to Kind in applyPreference.
        applyPreference(preference.widget, int(preference.kind), value);
    }
}

// Values are converted with toBool, toInt and toString, so a stored value of the wrong type
// becomes false, 0 or "" instead of failing.
void Setting::applyPreference(QWidget *widget, int kind, const QVariant &value)
{
    switch (Kind(kind)) {
    case Kind::Check:
        setChecked(widget, value.toBool());
        break;
    case Kind::Index:
        setComboIndex(static_cast<QComboBox *>(widget), value.toInt());
        break;
    case Kind::Number:
        static_cast<QSpinBox *>(widget)->setValue(value.toInt());
        break;
    case Kind::Text:
        static_cast<QLineEdit *>(widget)->setText(value.toString());
        break;
    case Kind::PlainText:
        static_cast<QPlainTextEdit *>(widget)->setPlainText(value.toString());
        break;
    case Kind::Time:
    case Kind::DateTime:
        break; // read together, so both are parsed before either applies
    case Kind::LanguageText:
        // Only the member is set; the box's index comes from the separate chooseLanguage entry.
        currentLanguage = value.toString();
        break;
    }
}

void Setting::loadStartTimes(QSettings &store)
{
    // Both are read from the store directly, and each is applied only if it parses, so a missing
    // or malformed value keeps the widget's current time or date.
    const QTime time = QTime::fromString(store.value(QStringLiteral("startTime")).toString(), Qt::TextDate);
    const QDateTime dateTime = QDateTime::fromString(store.value(QStringLiteral("startTimeDate")).toString(),
                                                     Qt::TextDate);
    if (time.isValid())
        ui->startTime->setTime(time);
    if (dateTime.isValid())
        ui->startTimeDate->setDateTime(dateTime);
}

void Setting::loadTime(QTimeEdit *edit, const QString &text)
{
    const QTime time = QTime::fromString(text, Qt::TextDate);
    if (time.isValid())
        edit->setTime(time);
}

// Example: a stored maxsegs of -1 or 99 is replaced by firstRunSegments, index 3, before it is
// set. An index inside the box's items is used as it is.
void Setting::setComboIndex(QComboBox *box, int index)
{
    // A hand-edited index outside the items would leave the box without a value.
    if (index < 0 || index >= box->count())
        index = firstRunIndexOf(box);
    box->setCurrentIndex(index);
}

// Mirrors the indices firstRunValues sets, so a repaired box shows what a first run would. Boxes
// not listed here, such as proxyType, queueBox, or chooseStyle off KDE, fall back to item 0.
int Setting::firstRunIndexOf(const QComboBox *box) const
{
    if (box == ui->maxsegs)
        return firstRunSegments;
    if (box == ui->timeout)
        return firstRunTimeout;
    if (box == ui->retryeach)
        return firstRunRetryEach;
    if (box == ui->maxretries)
        return firstRunMaxRetries;
    if (box == ui->maxsegsB)
        return firstRunBatchSegments;
    if (box == ui->chooseLanguage)
        return firstRunLanguage;
    if (box == ui->timeOut)
        return firstRunNotificationTime;
    if (box == ui->chooseStyle && underKde())
        return kdeStyle;
    return 0;
}

void Setting::setDefaults()
{
    // Only keys in the map are touched. No Time or DateTime key is in it, so the schedule times
    // stay as they are, and currentLanguage becomes "English" through applyPreference.
    const QVariantMap values = firstRunValues();
    const QVector<Preference> all = preferences(ui);
    for (const Preference &preference : all) {
        if (values.contains(preference.key))
            applyPreference(preference.widget, int(preference.kind), values.value(preference.key));
    }
}
