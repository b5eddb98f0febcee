#include "kestRune.h"

#include "DownloadStatus.h"
#include "engine/ProgressText.h"
#include "engine/ReservedPaths.h"
#include "engine/SafeFileName.h"
#include "engine/SafeFileOpen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

#include <sys/stat.h>

QIcon kestRune::fileIconFor(const QString &name)
{
    // Looked up from the name's suffix alone: no file is ever created for it,
    // so a name with "/" or ".." cannot reach anything on disk.
    const QString bareName = name.section(QLatin1Char('/'), -1);
    // One lookup per kind of name: a long list holds few kinds.
    const int dot = bareName.indexOf(QLatin1Char('.'), 1);
    const QString kind = dot > 0 ? bareName.mid(dot).toLower() : QString();
    if (!kind.isEmpty()) {
        const auto known = fileIconCache.constFind(kind);
        if (known != fileIconCache.constEnd())
            return known.value();
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(bareName, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = plainFileIcon();
    if (!kind.isEmpty() && fileIconCache.size() < 4096)
        fileIconCache.insert(kind, icon);
    return icon;
}

const QIcon &kestRune::plainFileIcon()
{
    if (plainFileIconCache.isNull())
        plainFileIconCache = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return plainFileIconCache;
}

QString kestRune::formatSize(qint64 bytes)
{
    const float value = float(bytes);
    if (value < 1024.0f)
        return ProgressText::number(ProgressText::oneDecimal(value)) + QLatin1Char(' ') + tr("bytes");
    if (value < 1048576.0f)
        return ProgressText::number(ProgressText::oneDecimal(value / 1024.0f)) + QLatin1Char(' ') + tr("KB");
    if (value < 1073741824.0f)
        return ProgressText::number(ProgressText::oneDecimal(value / 1048576.0f)) + QLatin1Char(' ') + tr("MB");
    return ProgressText::number(ProgressText::oneDecimal(value / 1073741824.0f)) + QLatin1Char(' ') + tr("GB");
}

QString kestRune::categoryForFile(const QString &name)
{
    return categoryRule.categoryForFile(name);
}

QString kestRune::makeUniqueFileName(const QString &dir, const QString &name)
{
    holdListedPaths();
    return unheldNumberedName(dir, name);
}

QString kestRune::unheldNumberedName(const QString &dir, const QString &name) const
{
    const auto pathFor = [&](int n) { return dir + QDir::separator() + ReservedPaths::numberedName(name, n); };
    // Repeated until the name is free on disk and among the downloads still to
    // be written, whichever check moved it last.
    int n = 1;
    while (SafeFileOpen::nameTaken(pathFor(n)) || heldByUnfinishedDownload(pathFor(n)))
        ++n;
    return ReservedPaths::numberedName(name, n);
}

namespace {
// Texts that share their data are equal without a look at it: a long list's
// unchanged records cost no reads beyond the records themselves.
bool sameText(QString &noted, QString &current)
{
    if (noted.data_ptr() == current.data_ptr())
        return true;
    if (noted != current)
        return false;
    noted = current;
    return true;
}

QStringRef nameOf(const QString &path)
{
    return path.midRef(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool holdsItsPath(const CurrentDownloads &record)
{
    return DownloadStatus::holdsItsFile(record.cstatus) && !record.furl.isEmpty();
}
}

bool kestRune::heldByUnfinishedDownload(const QString &path, const CurrentDownloads *except) const
{
    // One file may be spelt in several ways ("/d//a.bin"), and a worker may
    // hold a name its row does not show yet.
    const QString target = SafeFileName::comparablePath(path);
    const uint targetHash = qHash(target);
    // Spellings of one file end in its name: a link at a name never counts
    // as that file, since no download writes through one.
    const QStringRef targetName = nameOf(path);
    // The registry knows a download by its id, the index a record's own hold
    // by the id it was noted under: a record that only shares another's id
    // does not pass for it there.
    const QString exceptId = except ? except->downId : QString();
    if (listHoldsExact) {
        // Every listed hold is in the index under a distinct id.
        const QString exceptHold = except ? except->heldId : QString();
        for (auto holder = listHoldersOfKey.constFind(target);
             holder != listHoldersOfKey.constEnd() && holder.key() == target; ++holder) {
            if (holder.value() != exceptHold && listHoldOfDownload.value(holder.value()).name == targetName)
                return true;
        }
        return ReservedPaths::heldByOther(path, exceptId);
    }
    for (const CurrentDownloads &record : currentList) {
        if (&record == except || !holdsItsPath(record))
            continue;
        // The key noted by the last look through the list, unless the path changed since.
        const bool noted = record.heldKeyFor == record.furl && record.heldKeyRound == comparableCacheRound;
        if (noted && record.heldKeyHash != targetHash)
            continue;
        if (nameOf(record.furl) == targetName && (noted ? record.heldKey : comparableListedPath(record.furl)) == target)
            return true;
    }
    return ReservedPaths::heldByOther(path, exceptId);
}

bool kestRune::noteHeldKey(CurrentDownloads &record)
{
    if (record.heldKeyRound == comparableCacheRound && sameText(record.heldKeyFor, record.furl))
        return false;
    record.heldKeyFor = record.furl;
    record.heldKeyRound = comparableCacheRound;
    record.heldKey = comparableListedPath(record.furl);
    record.heldKeyHash = qHash(record.heldKey);
    return true;
}

void kestRune::holdListedPaths()
{
    HeldPathLook look;
    if (listHoldPass > 0) {
        for (int index = 0; index < currentList.size(); ++index)
            lookAtHeldPath(currentList.at(index), index, &look);
    }
    holdListedPaths(look);
}

void kestRune::lookAtHeldPath(const CurrentDownloads &record, int index, HeldPathLook *look) const
{
    // Only the record is read, and the texts it shares with its notes
    // compared by address: the parts of a long list are looked at side by
    // side.
    if (!holdsItsPath(record)) {
        if (!record.heldId.isEmpty())
            look->changed << index;
        return;
    }
    const bool stands = !record.downId.isEmpty() && record.heldKeyRound == comparableCacheRound
                        && record.heldKeyFor.isSharedWith(record.furl) && record.heldId.isSharedWith(record.downId);
    if (stands)
        ++look->holding;
    else
        look->changed << index;
}

void kestRune::holdListedPaths(const HeldPathLook &look)
{
    // Only what changed since the last look goes to the shared registry. A
    // record that still holds what it held costs two comparisons of shared
    // texts; the paths are resolved and looked up only for those that changed.
    ++wholeListPasses;
    if (listHoldPass == 0 || !holdChangedRecords(look))
        holdAllListedPaths();
    listHoldsStale = false;
    listHoldsShape = listShape();
}

void kestRune::holdListedPathsWhenStale()
{
    // A download's start, end, failure or new name holds or lets go of its
    // own path as it happens: only changes made all over the list, or
    // behind its back, cost a look through it.
    if (listHoldsStale || listHoldsShape != listShape())
        holdListedPaths();
}

kestRune::ListShape kestRune::listShape() const
{
    if (currentList.isEmpty())
        return ListShape{0, nullptr, nullptr, listRenewals};
    return ListShape{int(currentList.size()), &currentList.first(), &currentList.last(), listRenewals};
}

DownloadIdSet &kestRune::currentListIds()
{
    if (listIdsShape != listShape()) {
        ++wholeListPasses;
        listIds = DownloadIdSet(currentList);
        listIdsShape = listShape();
    }
    return listIds;
}

void kestRune::indexLoadedList()
{
    holdListedPaths();
    currentListIds();
}

bool kestRune::holdChangedRecords(const HeldPathLook &look)
{
    QSet<QString> changedKeys;
    int holding = look.holding;
    bool withoutId = false;
    for (const int index : look.changed) {
        CurrentDownloads &record = currentList[index];
        const bool holds = holdsItsPath(record);
        const bool keyChanged = holds && noteHeldKey(record);
        const bool published = holds && !record.downId.isEmpty();
        withoutId = withoutId || (holds && !published);
        if (published && !keyChanged && sameText(record.heldId, record.downId)) {
            ++holding;
            continue;
        }
        if (!record.heldId.isEmpty()) {
            // It finished, or its id changed: its earlier hold ends.
            const auto held = listHoldOfDownload.find(record.heldId);
            if (held == listHoldOfDownload.end()) {
                publishListHolds(changedKeys);
                return false;
            }
            listHoldersOfKey.remove(held->key, held.key());
            changedKeys.insert(held->key);
            listHoldOfDownload.erase(held);
            record.heldId.clear();
        }
        if (!published)
            continue;
        noteListHold(record, &changedKeys);
        record.heldId = record.downId;
        ++holding;
    }
    publishListHolds(changedKeys);
    // Records that left the list, or two records of one id, leave holds that
    // no record accounts for: only a whole look finds them.
    listHoldsExact = !withoutId && holding == listHoldOfDownload.size();
    return holding == listHoldOfDownload.size();
}

void kestRune::holdAllListedPaths()
{
    ++listHoldPass;
    QSet<QString> changedKeys;
    int holding = 0;
    bool withoutId = false;
    for (CurrentDownloads &record : currentList) {
        record.heldId.clear();
        if (!holdsItsPath(record))
            continue;
        noteHeldKey(record);
        if (record.downId.isEmpty()) {
            withoutId = true;
            continue;
        }
        noteListHold(record, &changedKeys);
        record.heldId = record.downId;
        ++holding;
    }
    for (auto held = listHoldOfDownload.begin(); held != listHoldOfDownload.end();) {
        if (held->pass == listHoldPass) {
            ++held;
            continue;
        }
        listHoldersOfKey.remove(held->key, held.key());
        changedKeys.insert(held->key);
        held = listHoldOfDownload.erase(held);
    }
    listHoldsExact = !withoutId && holding == listHoldOfDownload.size();
    if (listHoldPass == 1) {
        // A window's first look replaces whatever list an earlier one left.
        QHash<QString, QString> keyOfDownload;
        for (auto held = listHoldOfDownload.cbegin(); held != listHoldOfDownload.cend(); ++held)
            keyOfDownload.insert(held.key(), held->key);
        ReservedPaths::holdComparableForList(keyOfDownload);
        return;
    }
    publishListHolds(changedKeys);
}

void kestRune::holdListedPath(CurrentDownloads &record)
{
    QSet<QString> changedKeys;
    holdListedPath(record, &changedKeys);
    publishListHolds(changedKeys);
}

void kestRune::holdListedPath(CurrentDownloads &record, QSet<QString> *changedKeys)
{
    const bool holding = holdsItsPath(record);
    const bool published = holding && !record.downId.isEmpty();
    if (!record.heldId.isEmpty() && (!published || record.heldId != record.downId)) {
        // It ended, or it was held under an earlier id: that hold ends.
        endListHold(record.heldId, changedKeys);
        record.heldId.clear();
    }
    if (published) {
        if (record.heldId.isEmpty() && listHoldOfDownload.contains(record.downId)) {
            // Another record of the same id holds a path: only a whole look
            // sorts out which; until then paths are looked up in the list.
            listHoldsStale = true;
            listHoldsExact = false;
        }
        noteHeldKey(record);
        noteListHold(record, changedKeys);
        record.heldId = record.downId;
    } else if (holding) {
        // Without an id it is in no index: paths are looked up in the list.
        listHoldsExact = false;
    }
}

void kestRune::endListHold(const QString &downloadId, QSet<QString> *changedKeys)
{
    const auto held = listHoldOfDownload.find(downloadId);
    if (held == listHoldOfDownload.end())
        return;
    listHoldersOfKey.remove(held->key, held.key());
    changedKeys->insert(held->key);
    listHoldOfDownload.erase(held);
}

void kestRune::noteListHold(const CurrentDownloads &record, QSet<QString> *changedKeys)
{
    const QString &downloadId = record.downId;
    const QString &key = record.heldKey;
    auto held = listHoldOfDownload.find(downloadId);
    if (held == listHoldOfDownload.end()) {
        listHoldOfDownload.insert(downloadId, ListHold{key, nameOf(record.furl).toString(), listHoldPass});
        listHoldersOfKey.insert(key, downloadId);
        changedKeys->insert(key);
        return;
    }
    if (held->key != key) {
        listHoldersOfKey.remove(held->key, downloadId);
        changedKeys->insert(held->key);
        held->key = key;
        listHoldersOfKey.insert(key, downloadId);
        changedKeys->insert(key);
    }
    held->name = nameOf(record.furl).toString();
    held->pass = listHoldPass;
}

void kestRune::publishListHolds(const QSet<QString> &changedKeys)
{
    if (changedKeys.isEmpty())
        return;
    // A path several listed downloads name stays held by one of the others.
    QHash<QString, QString> ownerOfKey;
    for (const QString &key : changedKeys)
        ownerOfKey.insert(key, listHoldersOfKey.value(key));
    ReservedPaths::changeListHolds(ownerOfKey);
}

QString kestRune::comparableListedPath(const QString &path) const
{
    // Resolving a path asks the file system about every folder on its way: a
    // listed download's path is resolved once, not at every look through a
    // long list. A folder link changed while the program runs is seen again
    // once the cache is renewed.
    const auto known = comparablePathCache.constFind(path);
    if (known != comparablePathCache.constEnd())
        return known.value();
    if (comparablePathCache.size() > 2 * currentList.size() + 1024) {
        comparablePathCache.clear();
        comparableFolderCache.clear();
        // The keys the records noted are resolved again too.
        ++comparableCacheRound;
    }
    const QString resolved = resolveListedPath(path);
    comparablePathCache.insert(path, resolved);
    return resolved;
}

QString kestRune::resolveListedPath(const QString &path) const
{
    // The folders of a long list are few: each is resolved once, and a file
    // that is no link is its folder's resolved path and its own name.
    const QString clean = QDir::cleanPath(path);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString name = clean.mid(slash + 1);
    struct stat info = {};
    const bool link = lstat(QFile::encodeName(clean).constData(), &info) == 0 && S_ISLNK(info.st_mode);
    if (!QDir::isAbsolutePath(clean) || slash < 0 || name.isEmpty() || name == QLatin1String("..") || link)
        return SafeFileName::comparablePath(path);
    const QString folder = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    auto known = comparableFolderCache.constFind(folder);
    if (known == comparableFolderCache.constEnd())
        known = comparableFolderCache.insert(folder, SafeFileName::comparablePath(folder));
    return QDir::cleanPath(known.value() + QLatin1Char('/') + name);
}
