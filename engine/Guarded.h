#ifndef GUARDED_H
#define GUARDED_H

#include <QMutex>
#include <QMutexLocker>

// A value written by a worker thread and read by the GUI thread: every read
// returns a complete copy, never a half-written one.
template <typename T>
class Guarded
{
public:
    Guarded() = default;
    Guarded(const T &value) : m_value(value) {}
    Guarded(const Guarded &) = delete;
    Guarded &operator=(const Guarded &other) { return *this = other.value(); }

    Guarded &operator=(const T &value)
    {
        QMutexLocker locker(&m_mutex);
        m_value = value;
        return *this;
    }

    T value() const
    {
        QMutexLocker locker(&m_mutex);
        return m_value;
    }

    operator T() const { return value(); }

private:
    mutable QMutex m_mutex;
    T m_value{};
};

#endif
