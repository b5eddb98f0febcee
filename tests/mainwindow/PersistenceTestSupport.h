#ifndef PERSISTENCETESTSUPPORT_H
#define PERSISTENCETESTSUPPORT_H

#include "mainwindow/kestRune.h"

#include "engine/DownloadThread.h"
#include "ui_Setting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>

#include <functional>

// Shared by the row-command, segment-state and exit tests: a private home,
// seeded preferences, answers to message boxes and hand-made worker slots.
namespace PersistenceTestSupport {

// Points HOME and the XDG folders into dir before any QSettings exists.
inline void isolate(const QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath(QStringLiteral(".config"));
    QDir(dir.path()).mkpath(QStringLiteral(".local/share"));
    QDir(dir.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(dir.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (dir.path() + QStringLiteral("/run")).toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/.local/share")).toUtf8());
}

inline void clearStores()
{
    for (const char *organisation : {"kestRune Settings", "kestRune Interface", "kestRune_ALLDOWN", "kestRune_FINDOWN"}) {
        QSettings store(QString::fromLatin1(organisation), QStringLiteral("kestRune"));
        store.clear();
        store.sync();
    }
}

// Current schema and no update check, so the window opens no dialog; extra keys on top.
inline void seedPreferences(const QVariantMap &extra = QVariantMap())
{
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    preferences.setValue(QStringLiteral("firstTime"), 22);
    preferences.setValue(QStringLiteral("checkUpdate"), false);
    preferences.setValue(QStringLiteral("autoStartGrabber"), false);
    for (auto value = extra.cbegin(); value != extra.cend(); ++value)
        preferences.setValue(value.key(), value.value());
    preferences.sync();
}

// Presses `button` in the next message box that opens; counts the boxes answered.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton button)
        : answer(button)
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->button(answer))
                return;
            texts << box->text();
            box->button(answer)->click();
        });
        poll.start(10);
    }

    QStringList texts;

private:
    QMessageBox::StandardButton answer;
    QTimer poll;
};

// Runs change once while the next message box is open, as a worker's signal
// or a browser message handled by the box's event loop would; lives as long
// as answerer.
inline void whileTheBoxIsOpen(BoxAnswerer &answerer, const std::function<void()> &change)
{
    auto *watcher = new QTimer(&answerer);
    QObject::connect(watcher, &QTimer::timeout, watcher, [watcher, change] {
        if (!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            return;
        watcher->stop();
        change();
    });
    watcher->start(1);
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

// Downloads go straight into folder and start at once, at most limit at a
// time; a taken name gets a number; nothing is shown or run at their end.
inline void downloadQuietlyInto(kestRune &window, const QString &folder, int limit)
{
    Ui::Setting *preferences = window.settings.ui;
    preferences->savefilesto->setText(folder);
    preferences->shwstdd->setChecked(false);
    preferences->AllDownSamDir->setChecked(true);
    preferences->CategDown->setChecked(false);
    preferences->Rename->setChecked(true);
    preferences->sdcd->setChecked(false);
    preferences->snocod->setChecked(false);
    preferences->snoe->setChecked(false);
    preferences->execCommand->clear();
    preferences->maxconcurr->setValue(limit);
}

// A record of the current list with the texts a row needs.
inline CurrentDownloads record(const QString &name, int status, int slot = DownloadSlot::none)
{
    CurrentDownloads download;
    download.fname = name;
    download.oldfname = name;
    download.downId = QStringLiteral("12-12-2026 10:00:00") + name;
    download.durl = QStringLiteral("http://127.0.0.1:1/") + name;
    download.flocation = QDir::tempPath();
    download.furl = QDir::tempPath() + QLatin1Char('/') + name;
    download.cstatus = status;
    download.slotIndex = slot;
    download.tsegs = 4;
    return download;
}

// Appends a record served by `slot`, whose worker counts as busy but stays in
// the GUI thread (it never sends a request).
inline int addSlottedRecord(kestRune &window, const QString &name, int status, int slot)
{
    window.currentList << record(name, status, slot);
    const int index = window.currentList.size() - 1;
    window.allRowOfSlot[slot] = index;
    window.slotWorker[slot]->free = false;
    window.slotWorker[slot]->downloadId = window.currentList.at(index).downId;
    return index;
}

// A download started meanwhile on slot: like the start routine, it goes first
// in the list and becomes the current row of All Downloads.
inline void startedMeanwhile(kestRune &window, const QString &name, int slot)
{
    window.currentList.prepend(record(name, DownloadStatus::Running, slot));
    window.slotWorker[slot]->free = false;
    window.mapAllRows();
    window.showAllDownloads();
    window.selectTableRow(0);
}

// What the start routine writes into slot 0's worker for the record at index.
inline void occupySlot(kestRune &window, int index, const QString &url, const QString &path)
{
    CurrentDownloads &download = window.currentList[index];
    DownloadThread *worker = window.slotWorker[0];
    download.slotIndex = 0;
    window.allRowOfSlot[0] = index;
    worker->free = false;
    worker->startUrl = url;
    worker->currentUrl = url;
    worker->saveDir = QFileInfo(path).absolutePath();
    worker->fileName = download.fname;
    worker->oldFileName = download.oldfname;
    worker->fullPath = path;
    worker->downloadId = download.downId;
    worker->dataFolder = window.dataFolder;
    worker->autoResumeInterval = 0;
    worker->setupSegmentGradients(false);
}

// app_close ends the event loop; later loops in the same test program must run again.
inline void clearQuitRequest()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Moves slot 0's worker into its thread and invokes slotName there.
inline void launch(kestRune &window, const char *slotName)
{
    window.slotWorker[0]->moveToThread(&window.slotThread[0]);
    window.slotThread[0].start();
    QMetaObject::invokeMethod(window.slotWorker[0], slotName, Qt::QueuedConnection);
}

}

#endif
