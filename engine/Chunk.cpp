/*
 * Builds a byte-range record with every field zero and the range inactive.
 */
#include "Chunk.h"

Chunk::Chunk(QObject *parent)
    : QObject(parent)
{
}
