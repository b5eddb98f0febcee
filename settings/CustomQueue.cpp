/*
 * Reads and writes four string lists, one key each, in the native per-user settings store
 * "CQ_History". The constructor loads them once.
 */
#include "CustomQueue.h"

#include <QSettings>

CustomQueue::CustomQueue(QObject *parent)
    : QObject(parent)
{
    load();
}

CustomQueue::~CustomQueue() = default;

void CustomQueue::load()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("KestRune/Settings"), QStringLiteral("CQ_History"));
    // A key missing from the store reads as an empty list.
    fname1 = store.value(QStringLiteral("fname1")).toStringList();
    durl = store.value(QStringLiteral("durl")).toStringList();
    flocation1 = store.value(QStringLiteral("flocation1")).toStringList();
    tsegs = store.value(QStringLiteral("tsegs")).toStringList();
}

void CustomQueue::save()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("KestRune/Settings"), QStringLiteral("CQ_History"));
    store.setValue(QStringLiteral("fname1"), fname1);
    store.setValue(QStringLiteral("durl"), durl);
    store.setValue(QStringLiteral("flocation1"), flocation1);
    store.setValue(QStringLiteral("tsegs"), tsegs);
    store.sync();
}

void CustomQueue::clearAll()
{
    fname1.clear();
    durl.clear();
    flocation1.clear();
    tsegs.clear();
    // Unlike Categories::clear, the emptied lists are saved at once, so the store on disk is
    // emptied too.
    save();
}
