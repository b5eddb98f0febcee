#ifndef BALLOONDURATION_H
#define BALLOONDURATION_H

#include <QString>

// How long a tray balloon stays, from the preference text "N seconds".
class BalloonDuration
{
public:
    // A text without a leading number (a translation may put the number
    // elsewhere) gives the fallback rather than a balloon that never shows.
    static int milliseconds(const QString &preferenceText);

    static const int fallbackSeconds = 10;
};

#endif
