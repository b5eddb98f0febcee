#ifndef PROGRESSTEXT_H
#define PROGRESSTEXT_H

#include <QCoreApplication>
#include <QString>

// The size, speed, percentage and time-left texts shown for downloads.
// Computed in single precision, as the table has always shown them.
class ProgressText
{
    Q_DECLARE_TR_FUNCTIONS(ProgressText)

public:
    // Cuts a value to one decimal (floor(v * 10 + 0.05) / 10).
    static float oneDecimal(float value);
    // Shortest of fixed and exponent form, up to 6 significant digits.
    static QString number(float value);

    static QString size(qint64 bytes);
    static QString speed(float bytesPerSecond);
    // Percentage of size; nothing received shows 0, unknown sizes and
    // overshoots 100.
    static QString percent(float downloaded, float size);
    // Time left from the remaining bytes at the given speed; "unknown" when
    // size is negative, "---" when it cannot be estimated.
    static QString timeLeft(qint64 size, float speed, float downloaded);
};

#endif
