/*
 * Loops over ::write, moving past each short write, until the whole buffer is out.
 */
#include "DescriptorWrite.h"

#include <cerrno>
#include <unistd.h>

bool DescriptorWrite::all(int descriptor, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (done < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, so a descriptor that accepts nothing cannot spin the loop.
        if (done <= 0)
            return false;
        written += done;
    }
    return true;
}
