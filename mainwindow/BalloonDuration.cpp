/*
 * Takes the trimmed text's first word as positive seconds, else the fallback, times 1000.
 */
#include "BalloonDuration.h"

int BalloonDuration::milliseconds(const QString &preferenceText)
{
    bool isNumber = false;
    const int seconds = preferenceText.trimmed().section(QLatin1Char(' '), 0, 0).toInt(&isNumber);
    return (isNumber && seconds > 0 ? seconds : fallbackSeconds) * 1000;
}
