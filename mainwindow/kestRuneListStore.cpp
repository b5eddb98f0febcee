#include "kestRune.h"
#include "DownloadTime.h"
#include "DownloadIdSet.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "NumberedRecords.h"
#include "SegmentStateFile.h"
#include "IniStoreReader.h"
#include "IniStoreWriter.h"
#include "StoreFile.h"
#include "StoreWriteReport.h"
#include "Translations.h"
#include "engine/DownloadThread.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

const QString listOrganisation = QStringLiteral("kestRune_ALLDOWN");
const QString listApplication = QStringLiteral("kestRune");
const QString countKey = QStringLiteral("currLength");
const QString statusWord = QStringLiteral("cstatus");
const int unlimitedSpeedChoice = 11;
// The full save copies a worker's counters only while its target count is sane.
const int largestSavedTarget = 500;
// A list at least this long is copied for its save in parts side by side,
// as many as there are processors, up to snapshotParts.
const int snapshotPartSize = 20000;
const int snapshotParts = 8;

// One stored field of a record besides its status: the key word, how its
// value is read from and written to the record, and whether every store
// holds it (a field added later is missing from older stores, and a record
// without it is still whole).
struct ListField
{
    QString word;
    std::function<void(IniStoreWriter &, int, const QString &, const CurrentDownloads &)> write;
    std::function<void(CurrentDownloads &, const QVariant &)> assign;
    // From a listed record into a save's copy of it.
    std::function<void(CurrentDownloads &, const CurrentDownloads &)> copy;
    // The value as text, for a record written on its own.
    std::function<QString(const CurrentDownloads &)> text;
    bool inEveryStore = true;
};

template <typename T>
ListField field(const char *word, T CurrentDownloads::*member)
{
    return {QString::fromLatin1(word),
            [member](IniStoreWriter &writer, int index, const QString &word, const CurrentDownloads &record) {
                writer.add(index, word, record.*member);
            },
            [member](CurrentDownloads &record, const QVariant &stored) { record.*member = stored.value<T>(); },
            [member](CurrentDownloads &kept, const CurrentDownloads &record) { kept.*member = record.*member; },
            [member](const CurrentDownloads &record) { return QVariant::fromValue(record.*member).toString(); }};
}

template <typename T>
ListField optionalField(const char *word, T CurrentDownloads::*member)
{
    ListField later = field(word, member);
    later.inEveryStore = false;
    return later;
}

// A later field that most records leave empty: written only where it says something.
ListField sparseField(const char *word, QString CurrentDownloads::*member)
{
    ListField later = optionalField(word, member);
    later.write = [member](IniStoreWriter &writer, int index, const QString &word, const CurrentDownloads &record) {
        if (!(record.*member).isEmpty())
            writer.add(index, word, record.*member);
    };
    return later;
}

// In the order the full writer writes them; the status comes between
// "oldfname" and "fdownloaded".
const QVector<ListField> &listFields()
{
    static const QVector<ListField> fields = {
        field("fname", &CurrentDownloads::fname),
        field("furl", &CurrentDownloads::furl),
        field("fsize", &CurrentDownloads::fsize),
        field("durl", &CurrentDownloads::durl),
        field("flocation", &CurrentDownloads::flocation),
        field("tsegs", &CurrentDownloads::tsegs),
        field("tsegsInit", &CurrentDownloads::tsegsInit),
        field("segsUsed", &CurrentDownloads::segsUsed),
        field("filesize", &CurrentDownloads::filesize),
        field("percent", &CurrentDownloads::percent),
        field("referrer", &CurrentDownloads::referrer),
        field("downId", &CurrentDownloads::downId),
        field("oldfname", &CurrentDownloads::oldfname),
        field("fdownloaded", &CurrentDownloads::fdownloaded),
        field("postData", &CurrentDownloads::postData),
        field("cookie", &CurrentDownloads::cookie),
        field("dateStarted", &CurrentDownloads::dateStarted),
        field("dateFinished", &CurrentDownloads::dateFinished),
        field("userAgent", &CurrentDownloads::userAgent),
        field("chash", &CurrentDownloads::chash),
        field("hashType", &CurrentDownloads::hashType),
        field("isScheduled", &CurrentDownloads::isScheduled),
        field("queueNum", &CurrentDownloads::queueNum),
        field("schedOrder", &CurrentDownloads::schedOrder),
        optionalField("validator", &CurrentDownloads::validator),
        optionalField("fileWritten", &CurrentDownloads::fileWritten),
        sparseField("handOver", &CurrentDownloads::handOver),
        sparseField("runId", &CurrentDownloads::runId),
    };
    return fields;
}

QStringList wordsInEveryStore()
{
    QStringList words{statusWord};
    for (const ListField &stored : listFields()) {
        if (stored.inEveryStore)
            words << stored.word;
    }
    return words;
}

QString key(int index, const char *word)
{
    return QString::number(index) + QLatin1String(word);
}

QString key(int index, const QString &word)
{
    return QString::number(index) + word;
}

// The list store as read: each record's fields by index, as QSettings
// would give them, and the count as stored (invalid when missing).
struct StoredList
{
    QString path;
    QHash<int, QHash<QString, QVariant>> records;
    QVariant count;

    void take(const QString &key, const QVariant &value)
    {
        if (key == countKey) {
            count = value;
            return;
        }
        int index = 0;
        QString word;
        if (NumberedRecords::splitKey(key, index, word))
            records[index].insert(word, value);
    }

    QHash<int, QSet<QString>> fieldsFound() const
    {
        QHash<int, QSet<QString>> found;
        found.reserve(records.size());
        for (auto record = records.cbegin(); record != records.cend(); ++record) {
            QSet<QString> &words = found[record.key()];
            for (auto stored = record->cbegin(); stored != record->cend(); ++stored)
                words.insert(stored.key());
        }
        return found;
    }
};

// Read in one pass where our own reader takes the file, else through QSettings.
StoredList readStoredList(const QString &path)
{
    StoredList stored;
    stored.path = path;
    const bool read = IniStoreReader::read(path, [&stored](const QString &key, const QString &value) {
        stored.take(key, value);
    });
    if (read)
        return stored;
    stored.records.clear();
    stored.count.clear();
    const QSettings store(path, QSettings::IniFormat);
    const QStringList keys = store.allKeys();
    for (const QString &key : keys)
        stored.take(key, store.value(key));
    return stored;
}

// A record that lost its status is kept paused, never taken for a finished
// one and dropped; without an address it holds only a periodic save's
// counters, with nothing to resume, and is passed over as finished.
int loadedStatus(const QHash<QString, QVariant> &fields)
{
    const QVariant status = fields.value(statusWord);
    if (status.isValid())
        return status.toInt();
    return fields.contains(QStringLiteral("durl")) ? DownloadStatus::PausedAtExit : DownloadStatus::Completed;
}

// The hand-overs whose downloads the stored list holds.
QSet<QString> handOverTokens(const StoredList &stored)
{
    QSet<QString> tokens;
    const QString word = QStringLiteral("handOver");
    for (const QHash<QString, QVariant> &fields : stored.records) {
        const QString token = fields.value(word).toString();
        if (!token.isEmpty())
            tokens.insert(token);
    }
    return tokens;
}

bool anyWorkLeft(const StoredList &stored, const NumberedRecords &records)
{
    const QList<int> indices = records.indices();
    return std::any_of(indices.cbegin(), indices.cend(), [&stored](int i) {
        return DownloadStatus::hasWorkLeft(loadedStatus(stored.records.value(i)));
    });
}

// An id for a record its store kept none for, as its start or its queueing
// would have made it: when it started and under which name, else the moment
// it is loaded and the end of its address.
QString idOfRecordWithoutOne(const CurrentDownloads &record, const QString &now)
{
    if (!record.dateStarted.isEmpty())
        return record.dateStarted + (record.oldfname.isEmpty() ? record.fname : record.oldfname);
    return now + record.durl.right(6);
}

// Stores of earlier versions keep no ids, and some gave two records one: a
// loaded record gets an id no other record has, as a new download does,
// since its holds, the registry's owners and its segment-state lines are
// keyed by it. The first record of an id keeps it.
void giveLoadedRecordsIds(QList<CurrentDownloads> &list, int firstLoaded)
{
    DownloadIdSet ids;
    QVector<int> withoutOwnId;
    for (int index = 0; index < list.size(); ++index) {
        const QString &id = list.at(index).downId;
        if (index >= firstLoaded && (id.isEmpty() || ids.inUse(id)))
            withoutOwnId << index;
        else
            ids.add(id);
    }
    if (withoutOwnId.isEmpty())
        return;
    const QString moment = DownloadTime::now();
    for (const int index : qAsConst(withoutOwnId)) {
        CurrentDownloads &record = list[index];
        record.downId =
            ids.claimLoaded(record.downId.isEmpty() ? idOfRecordWithoutOne(record, moment) : record.downId);
    }
}

// Ties a history entry to the run of the download that made it: the moment
// that run started and the file it wrote. No two unfinished downloads write
// one file, and a later run of the same file starts later.
QString finishedRunKey(const QString &dateStarted, const QString &filePath)
{
    return dateStarted + QLatin1Char('\n') + filePath;
}

// A download's id with its address: an id is unique only among the
// downloads listed together, and it ends in the address's last characters.
QString finishedIdKey(const QString &downloadId, const QString &url)
{
    return downloadId + QLatin1Char('\n') + url;
}

// When a finished run began and ended, as its history entry says.
struct FinishedRun
{
    QDateTime started;
    QDateTime finished;
};

// Whether a finished run is the stored record's own: a redownload keeps its
// id and file but starts after the earlier run finished, while the list's
// save may lag behind a run's start but never runs ahead of it. Within one
// second the record is kept: resuming a finished file loses nothing, dropping
// an unfinished one would.
bool finishedInStoredRun(const QString &recordStart, const QList<FinishedRun> &runs)
{
    const QDateTime started = DownloadTime::moment(recordStart);
    for (const FinishedRun &run : runs) {
        if (!started.isValid() || !run.started.isValid())
            return true;
        const bool laterRun = started > run.started || (run.finished.isValid() && started >= run.finished);
        if (!laterRun)
            return true;
    }
    return false;
}

// Writes the records as they are, on whichever thread: it touches nothing
// but its arguments. Each record's cstatus is the status to store.
bool writeListStore(const QString &path, const QVector<CurrentDownloads> &records, QString *error)
{
    IniStoreWriter store(path);
    const QVector<ListField> &fields = listFields();
    for (int i = 0; i < records.size(); ++i) {
        const CurrentDownloads &record = records.at(i);
        for (const ListField &stored : fields)
            stored.write(store, i, stored.word, record);
        store.add(i, statusWord, record.cstatus);
    }
    // Last, as QSettings sorts it: a file cut short loses its count, and the
    // load then keeps only the records that are whole.
    store.add(countKey, records.size());
    const bool written = store.commit();
    *error = store.errorString();
    return written;
}

// Kept aside before the next save writes what could be recovered, with the
// segment records that save prunes for downloads no longer listed.
void keepAsideWhenDamaged(const NumberedRecords &records, const QString &path, const QString &dataFolder)
{
    if (!records.damaged())
        return;
    StoreFile::keepDamagedCopy(path);
    StoreFile::keepDamagedCopy(SegmentStateFile(dataFolder).path());
}

} // namespace

int kestRune::storedStatus(const CurrentDownloads &record) const
{
    // A resume of a download saved at exit that waits for a slot still owns
    // its saved segment state; stored as queued it would restart from zero.
    if (record.cstatus == DownloadStatus::Queued && queuedHardResumes.contains(record.downId))
        return DownloadStatus::PausedAtExit;
    return record.cstatus;
}

QString kestRune::recordText(const CurrentDownloads &record) const
{
    QJsonObject fields;
    for (const ListField &stored : listFields())
        fields.insert(stored.word, stored.text(record));
    fields.insert(statusWord, storedStatus(record));
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

CurrentDownloads kestRune::recordFromText(const QString &text)
{
    CurrentDownloads record;
    const QJsonObject fields = QJsonDocument::fromJson(text.toUtf8()).object();
    if (fields.isEmpty())
        return record;
    for (const ListField &stored : listFields()) {
        const QJsonValue value = fields.value(stored.word);
        if (value.isString())
            stored.assign(record, value.toString());
    }
    record.cstatus = fields.value(statusWord).toInt(DownloadStatus::PausedAtExit);
    return record;
}

QString kestRune::listStorePath()
{
    // QSettings reads a store whole as soon as it is opened: the folder is
    // asked of a store that is never written, and the list's name put in it.
    if (listStoreFile.isEmpty()) {
        const QFileInfo probe(QSettings(listOrganisation + QStringLiteral(".where"), listApplication).fileName());
        listStoreFile = probe.dir().absoluteFilePath(QStringLiteral("../") + listOrganisation + QLatin1Char('/')
                                                     + probe.fileName());
        listStoreFile = QDir::cleanPath(listStoreFile);
    }
    return listStoreFile;
}

int kestRune::changedListSaveDelay()
{
    return delayFromEnvironment("KESTRUNE_LIST_SAVE_DELAY_MS", 300);
}

void kestRune::markListChanged()
{
    const int delay = listSaveUrgent ? 0 : listSaveDelay;
    if (!listSaveTimer->isActive() || listSaveTimer->remainingTime() > delay)
        listSaveTimer->start(delay);
}

bool kestRune::recordOnDisk(const CurrentDownloads &record, const QString &handOver) const
{
    const QString &id = record.downId;
    if (id.isNull() || handOvers.isRecordStored(id))
        return true;
    // A journal entry holds a download's first run; where the list on disk
    // holds the record as something else (ended, or under another id), only
    // a list write says it anew.
    return handOvers.holdsInJournal(handOver) && !handOvers.restatedOnlyByList(id);
}

void kestRune::journalOwnStart(CurrentDownloads &record)
{
    // A hand-over's own entry is its journal entry (or there is none to be
    // had); a record the list on disk holds already needs none.
    if (!record.handOver.isEmpty() || !handOvers.intakeToken().isEmpty() || record.downId.isNull()
        || handOvers.isRecordStored(record.downId) || handOvers.restatedOnlyByList(record.downId))
        return;
    record.handOver = handOvers.journalOwnStart(recordText(record));
}

void kestRune::awaitStoredRecord(int slot, const QString &handOver)
{
    DownloadThread *worker = slotWorker[slot];
    const int row = allRowOfSlot[slot];
    bool stored = true;
    if (row >= 0 && row < currentList.size()) {
        CurrentDownloads &record = currentList[row];
        QString token = handOver;
        if (token.isEmpty()) {
            journalOwnStart(record);
            token = record.handOver;
        }
        stored = recordOnDisk(record, token);
        const bool journalComing =
            handOvers.awaitsJournalSync(token) && !handOvers.restatedOnlyByList(record.downId);
        if (!stored && !journalComing) {
            // Not journaled: every start of this turn of the event loop, a
            // whole batch's, waits for the same list write.
            listSaveUrgent = true;
            markListChanged();
            if (listWriteFailing)
                tellStartsWait();
        }
    }
    worker->recordOnDisk = stored;
    slotAwaitsStore[slot] = !stored;
    if (!stored && !storeRetryTimer->isActive())
        storeRetryTimer->start(storeRetryInterval);
}

bool kestRune::startsAwaitStore() const
{
    return std::any_of(std::begin(slotAwaitsStore), std::end(slotAwaitsStore), [](bool waits) { return waits; });
}

void kestRune::noteListWrite(bool written, const QString &path, const QString &error)
{
    const bool streakBegins = !written && !listWriteFailing;
    listWriteFailing = !written;
    listWriteError = written ? QString() : error;
    listWritePath = path;
    // Starts that already wait hear of it as the failure is first seen; a
    // later start that has to wait is told as it starts.
    if (streakBegins && startsAwaitStore() && !exitStarted)
        tellStartsWait();
}

void kestRune::retryStoreForWaitingStarts()
{
    if (!startsAwaitStore() || exitStarted)
        return;
    listSaveUrgent = true;
    markListChanged();
    storeRetryTimer->start(storeRetryInterval);
}

void kestRune::tellStartsWait()
{
    if (startsWaitBox)
        return;
    const QString shownPath = Translations::leftToRightPart(QDir::toNativeSeparators(listWritePath), layoutDirection());
    const QString text =
        tr("The download list could not be saved (%1: %2).\nNew downloads wait, sending nothing and making no "
           "file, until it is saved; it is tried again every few seconds.")
            .arg(shownPath, listWriteError);
    startsWaitBox = new QMessageBox(QMessageBox::Warning, tr("Downloads wait to be saved"), text, QMessageBox::Ok,
                                    messageBoxParent());
    startsWaitBox->setAttribute(Qt::WA_DeleteOnClose);
    startsWaitBox->setWindowModality(Qt::NonModal);
    startsWaitBox->show();
}

void kestRune::reportDownloadsLostAtExit()
{
    QStringList lost;
    for (const CurrentDownloads &record : qAsConst(currentList)) {
        if (DownloadStatus::hasWorkLeft(record.cstatus) && !recordOnDisk(record, record.handOver))
            lost << record.fname;
    }
    if (lost.isEmpty())
        return;
    const QString text = tr("The download list could not be saved (%1), so these downloads are not kept:\n%2")
                             .arg(listWriteError, lost.join(QLatin1Char('\n')));
    // On standard error too: an exit nobody watches leaves no box to read.
    qWarning("kestrune: %s", qPrintable(text));
    // A box only for an exit someone asked for and sees: one a signal or
    // the session's end forced must not be held up by it.
    const QString platform = QGuiApplication::platformName();
    if (forceExit || !isVisible() || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QMessageBox::warning(messageBoxParent(), tr("Downloads not kept"), text);
}

void kestRune::releaseStoredStarts()
{
    for (int slot = 0; slot < DownloadSlot::count; ++slot) {
        if (!slotAwaitsStore[slot])
            continue;
        const int row = allRowOfSlot[slot];
        if (row >= 0 && row < currentList.size()) {
            const CurrentDownloads &record = currentList.at(row);
            if (!recordOnDisk(record, record.handOver.isEmpty() ? handOvers.intakeToken() : record.handOver))
                continue;
        }
        slotAwaitsStore[slot] = false;
        QMetaObject::invokeMethod(slotWorker[slot], "recordStored", Qt::QueuedConnection);
    }
}

void kestRune::takeWorkerCounters()
{
    if (!allRowsMapped()) {
        for (CurrentDownloads &record : currentList)
            takeWorkerCounters(record);
        return;
    }
    // Only the records in a slot have a worker: the slots' rows find them.
    for (const int row : allRowOfSlot) {
        if (row >= 0)
            takeWorkerCounters(currentList[row]);
    }
}

void kestRune::takeWorkerCounters(CurrentDownloads &record)
{
    if (record.slotIndex < 0 || record.slotIndex >= DownloadSlot::count)
        return;
    const DownloadThread *worker = slotWorker[record.slotIndex];
    if (worker->madeFile)
        record.fileWritten = true;
    const int target = worker->targetSegments;
    if (target < 1 || target > largestSavedTarget)
        return;
    record.tsegs = target;
    record.tsegsInit = worker->configuredSegments;
    record.segsUsed = worker->highestSegment;
    record.filesize = worker->size;
    record.validator = worker->validator;
}

QVector<CurrentDownloads> kestRune::listSnapshot(HeldPathLook *look)
{
    takeWorkerCounters();
    const int count = int(currentList.size());
    QVector<CurrentDownloads> records(count);
    CurrentDownloads *copies = records.data();
    const int parts = count >= snapshotPartSize
                          ? qBound(1, int(std::thread::hardware_concurrency()), snapshotParts)
                          : 1;
    QVector<HeldPathLook> looks(parts);
    const auto copyPart = [this, copies, look, &looks, parts, count](int part) {
        const QVector<ListField> &fields = listFields();
        HeldPathLook &partLook = looks[part];
        for (int i = count * part / parts; i < count * (part + 1) / parts; ++i) {
            const CurrentDownloads &record = currentList.at(i);
            CurrentDownloads &kept = copies[i];
            // Only what the store keeps: every text copied is a look at
            // memory of its own, and icons belong to the window's thread.
            for (const ListField &stored : fields)
                stored.copy(kept, record);
            kept.cstatus = storedStatus(record);
            if (look)
                lookAtHeldPath(record, i, &partLook);
        }
    };
    // A copy of a long list waits on memory far more than on the processor:
    // its parts are copied side by side while the window's thread waits, and
    // nothing changes the list meanwhile.
    std::vector<std::thread> helpers;
    int part = 1;
    for (; part < parts; ++part) {
        // Without a thread to be had (a process limit), the window copies
        // the rest itself rather than end the program in a save.
        try {
            helpers.emplace_back(copyPart, part);
        } catch (const std::system_error &) {
            break;
        }
    }
    for (int left = part; left < parts; ++left)
        copyPart(left);
    copyPart(0);
    for (std::thread &helper : helpers)
        helper.join();
    if (look) {
        for (const HeldPathLook &partLook : qAsConst(looks)) {
            look->holding += partLook.holding;
            look->changed += partLook.changed;
        }
    }
    return records;
}

void kestRune::saveCurrentDownloads()
{
    // Whatever was waiting to be saved is in this write, and a background
    // write still running lands before it, so this one has the last word.
    listSaveTimer->stop();
    listChangedDuringWrite = false;
    listWriter->waitForDone();
    // The entries of the downloads this list shows ended are on disk first.
    historyWriter->waitForDone();
    ++listWriteGeneration;
    listWriteRunning = false;
    QString error;
    const QString path = listStorePath();
    const HandOverLedger::ListCopy copied = handOvers.takeForListWrite();
    listSaveUrgent = false;
    const QVector<CurrentDownloads> records = listSnapshot();
    const bool written = writeListStore(path, records, &error);
    StoreWriteReport::instance().record(written, tr("download list"), path, error);
    const HandOverLedger::ListSettling settling =
        HandOverLedger::settleByList(handOvers.journal(), copied.tokens, records, written);
    noteListWrite(written, path, error);
    if (!written)
        handOvers.listWriteFailed(copied);
    else
        handOvers.listWriteLanded(copied, settling);
}

void kestRune::saveListInBackground()
{
    listSaveTimer->stop();
    if (listWriteRunning) {
        listChangedDuringWrite = true;
        return;
    }
    listWriteRunning = true;
    const QString path = listStorePath();
    // A change the held paths missed is found here at the latest: the copy
    // notes the records whose holds may have changed, once per save.
    HeldPathLook look;
    const QVector<CurrentDownloads> records = listSnapshot(&look);
    holdListedPaths(look);
    const int generation = listWriteGeneration;
    const HandOverLedger::ListCopy copied = handOvers.takeForListWrite();
    listSaveUrgent = false;
    HandOverJournal *journal = handOvers.journal();
    quint64 historyAsked = 0;
    {
        QMutexLocker asked(&historyWriteLock);
        historyAsked = historyWritesAsked;
    }
    listWriter->start([this, path, records, generation, copied, journal, historyAsked] {
        // The entries of the downloads this list shows ended are on disk
        // first; later history writes are not waited for.
        {
            QMutexLocker over(&historyWriteLock);
            while (historyWritesOver < historyAsked)
                historyWriteOver.wait(&historyWriteLock);
        }
        QString error;
        const bool written = writeListStore(path, records, &error);
        const HandOverLedger::ListSettling settling =
            HandOverLedger::settleByList(journal, copied.tokens, records, written);
        // Dropped by Qt when the window is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, generation, written, path, error, copied, settling] {
                noteListWrite(written, path, error);
                if (!written)
                    handOvers.listWriteFailed(copied);
                else
                    handOvers.listWriteLanded(copied, settling);
                listWriteEnded(generation, written, path, error);
            },
            Qt::QueuedConnection);
    });
}

void kestRune::listWriteEnded(int generation, bool written, const QString &path, const QString &error)
{
    // A save made at once in the meantime has the newer word.
    if (generation != listWriteGeneration)
        return;
    listWriteRunning = false;
    StoreWriteReport::instance().record(written, tr("download list"), path, error);
    if (listChangedDuringWrite) {
        listChangedDuringWrite = false;
        markListChanged();
    }
}

bool kestRune::listSavePending() const
{
    return listSaveTimer->isActive() || listWriteRunning || listWriter->activeThreadCount() > 0
           || historyWriter->activeThreadCount() > 0;
}

void kestRune::loadCurrentDownloads(bool alsoWhenAllEnded)
{
    const StoredList stored = readStoredList(listStorePath());
    const NumberedRecords records(stored.fieldsFound(), stored.count, wordsInEveryStore());
    keepAsideWhenDamaged(records, stored.path, dataFolder);
    // Kept whether or not the list is shown: the journal's replay asks.
    handOvers.setStoredInList(handOverTokens(stored));
    if (!alsoWhenAllEnded && !anyWorkLeft(stored, records))
        return;
    // A download ended after the list was last saved, when the program was
    // stopped between the history's save and the list's: it is finished.
    // Entries written since they carry the record's run are known by it;
    // older ones by the record's id or file and the times of the run.
    QSet<QString> finishedRunIds;
    QHash<QString, QList<FinishedRun>> finishedRuns;
    QHash<QString, QList<FinishedRun>> finishedIds;
    for (const FinishedDownloads &entry : qAsConst(finishedList)) {
        if (!entry.runId.isEmpty())
            finishedRunIds.insert(entry.runId);
        const FinishedRun run{DownloadTime::moment(entry.dateStarted), DownloadTime::moment(entry.dateFinished)};
        if (!entry.dateStarted.isEmpty())
            finishedRuns[finishedRunKey(entry.dateStarted, entry.fileUrl)] << run;
        if (!entry.downId.isEmpty())
            finishedIds[finishedIdKey(entry.downId, entry.url)] << run;
    }
    const auto finishedEarlier = [&finishedRunIds, &finishedRuns, &finishedIds](const CurrentDownloads &stored) {
        if (!stored.runId.isEmpty() && finishedRunIds.contains(stored.runId))
            return true;
        if (!stored.dateStarted.isEmpty()) {
            const auto byRun = finishedRuns.constFind(finishedRunKey(stored.dateStarted, stored.furl));
            if (byRun != finishedRuns.constEnd() && finishedInStoredRun(stored.dateStarted, *byRun))
                return true;
        }
        const auto byId = finishedIds.constFind(finishedIdKey(stored.downId, stored.durl));
        return byId != finishedIds.constEnd() && finishedInStoredRun(stored.dateStarted, *byId);
    };
    CurrentDownloads record;
    const int firstLoaded = currentList.size();
    const QList<int> indices = records.indices();
    for (int i : indices) {
        const QHash<QString, QVariant> fields = stored.records.value(i);
        const int status = loadedStatus(fields);
        if (status == DownloadStatus::Completed)
            continue;
        for (const ListField &listField : listFields())
            listField.assign(record, fields.value(listField.word));
        if (finishedEarlier(record))
            continue;
        // Stores of earlier versions do not say: a download that ran has its
        // file, a queued one was never started.
        if (!fields.contains(QStringLiteral("fileWritten")))
            record.fileWritten = status != DownloadStatus::Queued && status != DownloadStatus::QueuedAtExit;
        // Nothing written is nothing done, whatever an earlier version stored.
        if (!record.fileWritten)
            record.percent = QStringLiteral("0%");
        record.speedChoice = unlimitedSpeedChoice;
        record.speedLimit = 0;
        record.slotIndex = DownloadSlot::none;
        record.cookieFile.clear();
        record.speedText.clear();
        record.timeLeft.clear();
        record.cstatus = status;
        record.statusText.clear();
        record.icon = QIcon();
        switch (status) {
        case DownloadStatus::Cancelled:
            record.statusText = cancelledStatusText();
            record.icon = stopIcon;
            break;
        case DownloadStatus::Failed:
            record.statusText = failedStatusText();
            record.icon = fileIconFor(record.fname);
            break;
        case DownloadStatus::Running:
        case DownloadStatus::Paused:
        case DownloadStatus::PausedAtExit:
            record.cstatus = DownloadStatus::PausedAtExit;
            record.statusText = tr("Paused");
            record.icon = fileIconFor(record.fname);
            break;
        case DownloadStatus::Queued:
        case DownloadStatus::QueuedAtExit:
            record.cstatus = DownloadStatus::QueuedAtExit;
            record.statusText = tr("Queued") + QStringLiteral(" ...");
            record.icon = fileIconFor(record.fname);
            break;
        default:
            record.icon = fileIconFor(record.fname);
            break;
        }
        currentList.append(record);
    }
    giveLoadedRecordsIds(currentList, firstLoaded);
    nameNotedFiles(firstLoaded);
    ++listRenewals;
}

void kestRune::nameNotedFiles(int firstLoaded)
{
    // A download killed before the list knew it went beside a file of the
    // user's, or took the server's name, noted where its file stands: its
    // row takes that name, as its worker's start would, so that every row
    // command acts on the download's own file. One pass over the notes.
    QSet<QString> ids;
    ids.reserve(currentList.size() - firstLoaded);
    for (int index = firstLoaded; index < currentList.size(); ++index) {
        if (currentList.at(index).cstatus != DownloadStatus::Cancelled)
            ids << currentList.at(index).downId;
    }
    const QHash<QString, SegmentRecord> notes = SegmentRecord::readMany(dataFolder, ids, 0);
    if (notes.isEmpty())
        return;
    for (int index = firstLoaded; index < currentList.size(); ++index) {
        CurrentDownloads &record = currentList[index];
        const auto note = notes.constFind(record.downId);
        if (note == notes.cend() || note->fileAt.isEmpty() || note->fileAt == record.furl
            || record.cstatus == DownloadStatus::Cancelled)
            continue;
        const QFileInfo place(note->fileAt);
        record.fname = place.fileName();
        record.flocation = place.absolutePath();
        record.furl = note->fileAt;
        record.icon = fileIconFor(record.fname);
    }
}

bool kestRune::currentStoreHasUnfinished()
{
    const StoredList stored = readStoredList(listStorePath());
    const NumberedRecords records(stored.fieldsFound(), stored.count, wordsInEveryStore());
    // A list left unloaded is written over all the same at the exit.
    keepAsideWhenDamaged(records, stored.path, dataFolder);
    return anyWorkLeft(stored, records);
}

QString kestRune::uniqueDownloadId(const QString &id)
{
    if (batchIds)
        return batchIds->claim(id);
    return currentListIds().unused(id);
}

CurrentDownloads kestRune::queuedRecord(const QString &url, const QString &dir, const QString &name, int segments,
                                        bool queuedAtExit, const DownloadParameters &parameters)
{
    CurrentDownloads record;
    record.slotIndex = DownloadSlot::none;
    record.fname = name;
    record.statusText = tr("Queued") + QStringLiteral(" ...");
    record.flocation = dir;
    record.durl = url;
    record.furl = dir + QDir::separator() + name;
    record.tsegs = segments;
    record.icon = plainFileIcon();
    record.cstatus = queuedAtExit ? DownloadStatus::QueuedAtExit : DownloadStatus::Queued;

    record.referrer = parameters.referrer;
    record.userAgent = parameters.userAgent.isEmpty() ? settings.ui->userAgent->text() : parameters.userAgent;
    record.cookie = parameters.cookieString;
    record.cookieFile = parameters.cookieFile;
    record.postData = parameters.postData;
    record.speedLimit = parameters.maxSpeed;
    record.chash = parameters.checksum;
    record.hashType = parameters.checksumType;
    record.speedChoice = unlimitedSpeedChoice;

    record.percent = QStringLiteral("0%");
    record.fsize.clear();
    record.beginRun();
    record.downId = uniqueDownloadId(DownloadTime::now() + url.right(6));
    return record;
}

void kestRune::queueDownload(QString url, QString dir, QString name, int segments)
{
    const QString queuedText = tr("Queued") + QStringLiteral(" ...");
    const bool queuedAtExit = newDownloadDialog.queued || batchDownload.queued;
    if (queuedAtExit)
        newDownloadDialog.queued = false;
    // Nothing of the download started last (its start date, its names) may
    // show in a row that has not started yet.
    workingRecord = queuedRecord(url, dir, name, segments, queuedAtExit, downloadParameters);

    prependRecord(workingRecord);
    downloadParameters.clear();
    workingRecord.reset();

    ui->actionCancel->setEnabled(true);
    ui->actionResume->setEnabled(true);
    ui->actionPause->setEnabled(false);

    QTableWidget *table = ui->tableWidget;
    if (table->rowCount() < 1)
        table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(currentList.first().icon, name));
    auto *status = new QTableWidgetItem(queuedText);
    status->setTextAlignment(Qt::AlignCenter);
    status->setBackground(colorQueued);
    table->setItem(0, 2, status);
    table->setCurrentCell(0, 0);
    table->scrollToTop();
}

void kestRune::saveQueueChanges(QList<CurrentDownloads> *queue)
{
    for (CurrentDownloads &record : currentList) {
        record.queueNum = 0;
        record.schedOrder = 10000;
    }
    if (!queue)
        return;
    for (const CurrentDownloads &entry : qAsConst(*queue)) {
        for (CurrentDownloads &record : currentList) {
            if (record.downId == entry.downId) {
                record.queueNum = 1;
                record.schedOrder = entry.schedOrder;
                break;
            }
        }
    }
}
