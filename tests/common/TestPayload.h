#pragma once

#include <QByteArray>
#include <QString>

// Deterministic, non-repeating test content: a byte written at the wrong offset
// or a hole of zeros shows up in a byte comparison.
class TestPayload
{
public:
    static QByteArray bytes(qint64 size, quint32 seed = 1);
    // Writes the same content as bytes() piecewise, without holding it in memory.
    static bool writeFile(const QString &path, qint64 size, quint32 seed = 1);
};
