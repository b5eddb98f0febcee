#ifndef FINISHEDDOWNLOADS_H
#define FINISHEDDOWNLOADS_H

#include <QString>

// One history entry; each field is also its key in the history store.
class FinishedDownloads
{
public:
    FinishedDownloads();

    QString name;
    QString url;
    QString size;
    QString referrer;
    QString dateStarted;
    QString userAgent;
    QString fileUrl;
    QString fileLocation;
    QString fcategory;
    QString dateFinished;
    // The list record's id, so that a restart knows the download ended even
    // when the list was last saved before it did.
    QString downId;
    // The run of the record that finished (CurrentDownloads::runId).
    QString runId;
    // The hand-over that made the download (CurrentDownloads::handOver): a
    // history on disk holding it settles the hand-over's journal entry.
    QString handOver;
};

#endif
