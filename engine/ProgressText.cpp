#include "ProgressText.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString scaled(float value, const char *const units[3], float step)
{
    if (value < step)
        return ProgressText::number(ProgressText::oneDecimal(value)) + QLatin1Char(' ') + ProgressText::tr(units[0]);
    if (value < step * step)
        return ProgressText::number(ProgressText::oneDecimal(value / step)) + QLatin1Char(' ') + ProgressText::tr(units[1]);
    return ProgressText::number(ProgressText::oneDecimal(value / (step * step))) + QLatin1Char(' ') + ProgressText::tr(units[2]);
}

} // namespace

float ProgressText::oneDecimal(float value)
{
    return std::floor(value * 10.0f + 0.05f) / 10.0f;
}

QString ProgressText::number(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString ProgressText::size(qint64 bytes)
{
    const float value = float(bytes);
    if (value >= 1073741824.0f)
        return number(oneDecimal(value / 1073741824.0f)) + QLatin1Char(' ') + tr("GB");
    static const char *const units[3] = {QT_TRANSLATE_NOOP("ProgressText", "bytes"),
                                         QT_TRANSLATE_NOOP("ProgressText", "KB"),
                                         QT_TRANSLATE_NOOP("ProgressText", "MB")};
    return scaled(value, units, 1024.0f);
}

QString ProgressText::speed(float bytesPerSecond)
{
    static const char *const units[3] = {QT_TRANSLATE_NOOP("ProgressText", "bytes/sec"),
                                         QT_TRANSLATE_NOOP("ProgressText", "KB/s"),
                                         QT_TRANSLATE_NOOP("ProgressText", "MB/s")};
    return scaled(bytesPerSecond, units, 1024.0f);
}

QString ProgressText::percent(float downloaded, float size)
{
    // Nothing received is nothing done, whatever the size says.
    if (!(downloaded > 0.0f))
        return number(0.0f);
    float p = oneDecimal(downloaded / size * 100.0f);
    if (!(p < 100.0f) || p < 0.0f)
        p = 100.0f;
    return number(p);
}

// The plural words carry their count, so that a language with several
// plural forms can choose among them.
QString ProgressText::timeLeft(qint64 size, float speed, float downloaded)
{
    if (size < 0)
        return tr("unknown");
    const float t = float(double(size) - double(downloaded)) / speed;
    if (std::isnan(t) || t < 0.0f || t >= 865000.0f)
        return QStringLiteral("---");
    const qint64 whole = qint64(t);
    if (t < 61.0f) {
        const float s = std::floor(t);
        return number(s) + (s < 2.0f ? tr(" second") : tr(" seconds", nullptr, int(s)));
    }
    if (t < 3601.0f) {
        const float m = std::floor(t / 60.0f);
        return number(m) + (m <= 1.0f ? tr(" minute ") : tr(" minutes ", nullptr, int(m)))
               + QString::number(whole % 60) + tr(" secs", nullptr, int(whole % 60));
    }
    const qint64 minutes = qint64(t / 60.0f) % 60;
    if (t < 86400.0f) {
        const float h = std::floor(t / 3600.0f);
        return number(h) + (h == 1.0f ? tr(" hour ") : tr(" hours ", nullptr, int(h)))
               + QString::number(minutes) + tr(" mins", nullptr, int(minutes));
    }
    const float d = std::floor(t / 86400.0f);
    const qint64 hours = qint64(t / 3600.0f) % 24;
    return number(d) + (d < 2.0f ? tr(" day ") : tr(" days ", nullptr, int(d))) + QString::number(hours)
           + (hours <= 1 ? tr(" hour ") : tr(" hours ", nullptr, int(hours))) + QString::number(minutes)
           + tr(" mins", nullptr, int(minutes));
}
