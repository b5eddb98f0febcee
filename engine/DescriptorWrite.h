#ifndef DESCRIPTORWRITE_H
#define DESCRIPTORWRITE_H

#include <QByteArray>

// Writes a whole buffer to a descriptor, going on where a signal or a short
// write stopped it; false on the first failure, with errno as it left it.
class DescriptorWrite
{
public:
    static bool all(int descriptor, const QByteArray &bytes);
};

#endif
