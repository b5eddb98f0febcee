/*
 * Keeps a process-wide table of paths reserved for download owners, so no two downloads write one
 * file. Each path becomes a comparable key mapped to an owner and the worker holding it, or to no
 * holder for the download list's own holds. A second table records what the list wants, so a
 * worker's dropped key goes back to the list's owner instead of becoming free. A third indexes
 * keys by holder, so one worker's holds can be dropped without a scan. One mutex guards the three
 * tables, and every call that reads or changes them takes it.
 */
#include "ReservedPaths.h"

#include "SafeFileName.h"
#include "SafeFileOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>


namespace {

// One reservation: owner decides who may claim the key, and holder decides who lets it go through
// release.
struct Hold
{
    QString owner;
    // Null for the download list's holds.
    const void *holder = nullptr;
};

QMutex &registryLock()
{
    static QMutex lock;
    return lock;
}

// Keyed by comparable path.
QHash<QString, Hold> &holds()
{
    static QHash<QString, Hold> table;
    return table;
}

// The keys each worker holds, so that letting a worker's holds go never
// walks the holds of a long list.
QHash<const void *, QSet<QString>> &keysOfHolder()
{
    static QHash<const void *, QSet<QString>> table;
    return table;
}

void noteHolder(const QString &key, const void *holder)
{
    // List holds have no holder and are not indexed; they end only through the list's own changes.
    if (holder)
        keysOfHolder()[holder].insert(key);
}

void forgetHolder(const QString &key, const void *holder)
{
    if (!holder)
        return;
    const auto keys = keysOfHolder().find(holder);
    if (keys == keysOfHolder().end())
        return;
    keys->remove(key);
    if (keys->isEmpty())
        keysOfHolder().erase(keys);
}

// What the download list wants held, key to owner, whoever holds it now: a
// path a worker lets go returns to the list's download at once.
QHash<QString, QString> &listWants()
{
    static QHash<QString, QString> table;
    return table;
}

// Ends the holder's holds; the list takes back the paths it wants.
void dropHolder(const void *holder)
{
    if (!holder)
        return;
    const QSet<QString> keys = keysOfHolder().take(holder);
    QHash<QString, Hold> &table = holds();
    for (const QString &key : keys) {
        auto it = table.find(key);
        // Only holds this holder still has are ended; a key now held by someone else stays as it
        // is.
        if (it == table.end() || it->holder != holder)
            continue;
        const auto wanted = listWants().constFind(key);
        // The list's download takes the path back at once, so no other owner can claim it in
        // between.
        if (wanted != listWants().constEnd())
            *it = Hold{wanted.value(), nullptr};
        else
            table.erase(it);
    }
}

// key to owner, an empty owner ending the list's hold of key.
void applyListChanges(const QHash<QString, QString> &ownerOfKey)
{
    QHash<QString, Hold> &table = holds();
    for (auto change = ownerOfKey.cbegin(); change != ownerOfKey.cend(); ++change) {
        const QString &key = change.key();
        const QString &owner = change.value();
        auto held = table.find(key);
        if (owner.isEmpty()) {
            listWants().remove(key);
            // A key a worker holds stays with that worker; only the list's own hold ends here.
            if (held != table.end() && !held->holder)
                table.erase(held);
            continue;
        }
        listWants().insert(key, owner);
        // A worker's hold is never taken over; the list's wish waits in listWants until dropHolder
        // hands the key back.
        if (held == table.end())
            table.insert(key, Hold{owner, nullptr});
        else if (!held->holder)
            held->owner = owner;
    }
}

} // namespace

bool ReservedPaths::claim(const QString &path, const QString &owner, const void *holder)
{
    const QString key = SafeFileName::comparablePath(path);
    QMutexLocker locked(&registryLock());
    auto it = holds().find(key);
    if (it == holds().end()) {
        holds().insert(key, Hold{owner, holder});
        noteHolder(key, holder);
        return true;
    }
    // Another owner's hold refuses the claim. A claim by the same owner moves the hold to the new
    // holder, so a worker can take over a path the list held for its download.
    if (it->owner != owner)
        return false;
    forgetHolder(key, it->holder);
    it->holder = holder;
    noteHolder(key, holder);
    return true;
}

QString ReservedPaths::claimUnique(const QString &dir, const QString &name, const QString &owner,
                                   const void *holder, int first)
{
    QMutexLocker locked(&registryLock());
    // The holder's earlier reservations go first, so a retry does not keep names it gave up and
    // may get one of them again.
    dropHolder(holder);
    // The loop has no upper bound: it ends at the first name that is neither reserved nor present
    // on disk. A first below 1 starts at 1.
    for (int n = std::max(1, first);; ++n) {
        const QString candidate = numberedName(name, n);
        const QString path = dir + QDir::separator() + candidate;
        const QString key = SafeFileName::comparablePath(path);
        // A dangling link is no free name: a file made there would land
        // wherever the link points.
        if (!holds().contains(key) && !SafeFileOpen::nameTaken(path)) {
            holds().insert(key, Hold{owner, holder});
            noteHolder(key, holder);
            return candidate;
        }
    }
}

bool ReservedPaths::heldByOther(const QString &path, const QString &owner)
{
    return comparableHeldByOther(SafeFileName::comparablePath(path), owner);
}

bool ReservedPaths::comparableHeldByOther(const QString &key, const QString &owner)
{
    QMutexLocker locked(&registryLock());
    const auto it = holds().constFind(key);
    return it != holds().constEnd() && it->owner != owner;
}

void ReservedPaths::release(const void *holder)
{
    if (!holder)
        return;
    QMutexLocker locked(&registryLock());
    dropHolder(holder);
}

void ReservedPaths::holdForList(const QHash<QString, QString> &pathOfOwner)
{
    QHash<QString, QString> keyOfOwner;
    for (auto it = pathOfOwner.cbegin(); it != pathOfOwner.cend(); ++it)
        keyOfOwner.insert(it.key(), SafeFileName::comparablePath(it.value()));
    holdComparableForList(keyOfOwner);
}

void ReservedPaths::holdComparableForList(const QHash<QString, QString> &keyOfOwner)
{
    QHash<QString, QString> ownerOfKey;
    for (auto it = keyOfOwner.cbegin(); it != keyOfOwner.cend(); ++it)
        ownerOfKey.insert(it.value(), it.key());
    QMutexLocker locked(&registryLock());
    for (auto it = listWants().cbegin(); it != listWants().cend(); ++it) {
        // Keys the list wanted before but no longer names get an empty owner, which ends their
        // list hold.
        if (!ownerOfKey.contains(it.key()))
            ownerOfKey.insert(it.key(), QString());
    }
    applyListChanges(ownerOfKey);
}

void ReservedPaths::changeListHolds(const QHash<QString, QString> &ownerOfKey)
{
    QMutexLocker locked(&registryLock());
    applyListChanges(ownerOfKey);
}

// Example: a.iso with 2 gives a(2).iso. x.tar.gz gives x(2).tar.gz, because .tar moves from the
// base into the suffix when the base is longer than .tar alone.
QString ReservedPaths::numberedName(const QString &name, int n)
{
    const QFileInfo info(name);
    QString base = info.completeBaseName();
    QString suffix = info.suffix();
    if (base.length() > 4 && base.endsWith(QLatin1String(".tar"))) {
        base.chop(4);
        suffix = QStringLiteral("tar.") + suffix;
    }
    return base + QLatin1Char('(') + QString::number(n) + QStringLiteral(").") + suffix;
}

QString ReservedPaths::unnumbered(const QString &candidate, int *number)
{
    *number = 0;
    const int open = candidate.lastIndexOf(QLatin1Char('('));
    // open must come after the first character, so a name whose only ( is its first character
    // comes back unchanged.
    const int close = open > 0 ? candidate.indexOf(QLatin1Char(')'), open) : -1;
    if (close < 0)
        return candidate;
    // "a(1).iso" of "a.iso", "x(2).tar.gz" of "x.tar.gz", "README(1)." of "README".
    QString name = candidate.left(open) + candidate.mid(close + 1);
    *number = numberedIndex(candidate, name);
    if (*number == 0 && name.endsWith(QLatin1Char('.'))) {
        name.chop(1);
        *number = numberedIndex(candidate, name);
    }
    // A candidate whose stripped form does not rebuild it exactly comes back unchanged, with
    // number 0.
    return *number > 0 ? name : candidate;
}

int ReservedPaths::numberedIndex(const QString &candidate, const QString &name)
{
    // The number sits where numberedName(name, 1) has its 1.
    const QString first = numberedName(name, 1);
    const int at = first.lastIndexOf(QStringLiteral("(1)."));
    const QString before = first.left(at + 1);
    const QString after = first.mid(at + 2);
    // Example: a(12).iso against a.iso. first is a(1).iso, before is a( and after is ).iso, so the
    // digits are 12.
    if (candidate.size() <= before.size() + after.size() || !candidate.startsWith(before)
        || !candidate.endsWith(after))
        return 0;
    const QString digits = candidate.mid(before.size(), candidate.size() - before.size() - after.size());
    // A leading zero, as in a(01).iso, is refused, since numberedName never writes one.
    if (digits.startsWith(QLatin1Char('0')))
        return 0;
    bool number = false;
    const int n = digits.toInt(&number);
    // Rebuilding the name and comparing it rejects digits that toInt reads but numberedName would
    // never write, such as a leading sign.
    return number && n > 0 && numberedName(name, n) == candidate ? n : 0;
}
