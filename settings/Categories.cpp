/*
 * Loads and saves the six extension lists, one key each, in the native per-user settings store
 * named above. The constructor loads them at once. clear empties only the lists in memory: nothing
 * reaches the store until save.
 */
#include "Categories.h"

#include <QSettings>

Categories::Categories(QObject *parent)
    : QObject(parent)
{
    load();
}

Categories::~Categories() = default;

void Categories::load()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("KestRune/Settings"), QStringLiteral("Categories"));
    // A key missing from the store reads as an empty list.
    compressed = store.value(QStringLiteral("compressed")).toStringList();
    apps = store.value(QStringLiteral("apps")).toStringList();
    docs = store.value(QStringLiteral("docs")).toStringList();
    videos = store.value(QStringLiteral("videos")).toStringList();
    audio = store.value(QStringLiteral("audio")).toStringList();
    images = store.value(QStringLiteral("images")).toStringList();
}

void Categories::save()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("KestRune/Settings"), QStringLiteral("Categories"));
    store.setValue(QStringLiteral("compressed"), compressed);
    store.setValue(QStringLiteral("apps"), apps);
    store.setValue(QStringLiteral("docs"), docs);
    store.setValue(QStringLiteral("videos"), videos);
    store.setValue(QStringLiteral("audio"), audio);
    store.setValue(QStringLiteral("images"), images);
    // sync writes the values out before save returns.
    store.sync();
}

void Categories::clear()
{
    compressed.clear();
    apps.clear();
    docs.clear();
    videos.clear();
    audio.clear();
    images.clear();
}

CategoryRule Categories::rule() const
{
    // Slices the object to its CategoryRule base: the returned copy does not follow later edits to
    // these lists.
    return *this;
}
