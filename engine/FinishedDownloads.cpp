/*
 * Gives the history entry a default constructor; every field starts empty.
 */
#include "FinishedDownloads.h"

FinishedDownloads::FinishedDownloads() = default;
