#pragma once

#include <QString>
#include <QStringList>

// The command line of kestrune-bench.
struct BenchOptions
{
    QString url;
    QString dir;
    QString name;          // empty: named from the URL, and the server may rename it
    int segments = 8;
    int limitKbps = 0;
    QString user;
    QString password;
    QString referrer;
    QString cookie;
    QString userAgent;
    QString postData;
    QString checksum;      // "md5", "sha1" or empty
    qint64 pauseAt = -1;   // soft pause once this many bytes are written
    qint64 restartAt = -1; // hard pause and resume in a new worker once this many bytes are written
    QString dataDir;       // folder of the segment-state file; empty: a temporary one

    // False with a message in *error; *helpShown when --help was asked.
    bool parse(const QStringList &arguments, QString *error, bool *helpShown);
    static QString usage();
};
