#include "ReservedPaths.h"

#include "SafeFileName.h"
#include "SafeFileOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <functional>

namespace {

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

void dropWhere(const std::function<bool(const Hold &)> &matches)
{
    QHash<QString, Hold> &table = holds();
    for (auto it = table.begin(); it != table.end();) {
        if (matches(it.value()))
            it = table.erase(it);
        else
            ++it;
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
        return true;
    }
    if (it->owner != owner)
        return false;
    it->holder = holder;
    return true;
}

QString ReservedPaths::claimUnique(const QString &dir, const QString &name, const QString &owner,
                                   const void *holder)
{
    QMutexLocker locked(&registryLock());
    dropWhere([&](const Hold &hold) { return hold.holder == holder; });
    for (int n = 1;; ++n) {
        const QString candidate = numberedName(name, n);
        const QString path = dir + QDir::separator() + candidate;
        const QString key = SafeFileName::comparablePath(path);
        // A dangling link is no free name: a file made there would land
        // wherever the link points.
        if (!holds().contains(key) && !SafeFileOpen::nameTaken(path)) {
            holds().insert(key, Hold{owner, holder});
            return candidate;
        }
    }
}

bool ReservedPaths::heldByOther(const QString &path, const QString &owner)
{
    const QString key = SafeFileName::comparablePath(path);
    QMutexLocker locked(&registryLock());
    const auto it = holds().constFind(key);
    return it != holds().constEnd() && it->owner != owner;
}

void ReservedPaths::release(const void *holder)
{
    if (!holder)
        return;
    QMutexLocker locked(&registryLock());
    dropWhere([&](const Hold &hold) { return hold.holder == holder; });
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
    QHash<QString, QString> keys;
    for (auto it = keyOfOwner.cbegin(); it != keyOfOwner.cend(); ++it)
        keys.insert(it.value(), it.key());
    QMutexLocker locked(&registryLock());
    dropWhere([](const Hold &hold) { return !hold.holder; });
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (!holds().contains(it.key()))
            holds().insert(it.key(), Hold{it.value(), nullptr});
    }
}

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
