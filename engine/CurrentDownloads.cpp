#include "CurrentDownloads.h"

#include <QRandomGenerator>

CurrentDownloads::CurrentDownloads()
{
    reset();
}

void CurrentDownloads::reset()
{
    slotIndex = -10;
    tsegs = 0;
    tsegsInit = 0;
    segsUsed = 0;
    filesize = 0;
    fsize = QStringLiteral("unknown");
    referrer = QStringLiteral("unknown");
    speedChoice = 11;
    speedLimit = 0;
    queueNum = 0;
    isScheduled = false;
    cstatus = -10;
    schedOrder = 10000;
    validator.clear();
    fileWritten = false;
    handOver.clear();
    runId.clear();
}

void CurrentDownloads::beginRun()
{
    // Random, unlike a start time in whole seconds: no two runs share one.
    runId = QString::number(QRandomGenerator::global()->generate64(), 16);
}
