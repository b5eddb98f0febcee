#ifndef FILEEVENTS_H
#define FILEEVENTS_H

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

// Counts the events of one kind the system reports for a file: the file
// itself, whatever name it goes by, or whatever stands at its name in its
// folder.
class FileEvents
{
public:
    enum Watched { TheFile, ItsName };

    FileEvents(const QString &path, uint32_t mask, Watched watched)
        : name(watched == ItsName ? QFile::encodeName(QFileInfo(path).fileName()) : QByteArray())
        , mask(mask)
        , watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const QString watchedPath = watched == ItsName ? QFileInfo(path).absolutePath() : path;
        inotify_add_watch(watch, QFile::encodeName(watchedPath).constData(), mask);
    }
    ~FileEvents() { ::close(watch); }
    FileEvents(const FileEvents &) = delete;
    FileEvents &operator=(const FileEvents &) = delete;

    int count()
    {
        alignas(inotify_event) char events[4096];
        ssize_t got = 0;
        while ((got = ::read(watch, events, sizeof events)) > 0) {
            for (const char *at = events; at < events + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if ((event->mask & mask) && (name.isEmpty() || (event->len > 0 && name == event->name)))
                    ++seen;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen;
    }

private:
    const QByteArray name;
    const uint32_t mask;
    const int watch;
    int seen = 0;
};

#endif
