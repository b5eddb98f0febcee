#include "CurrentDownloads.h"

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
}
