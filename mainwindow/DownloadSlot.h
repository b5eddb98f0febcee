#ifndef DOWNLOADSLOT_H
#define DOWNLOADSLOT_H

// The main window's fixed worker slots, addressed by an index 0 to 39.
namespace DownloadSlot {
const int count = 40;
// Rectangles of one slot's segment bar.
const int barCount = 33;
// A slot-to-row map entry that points at no row.
const int noRow = -20;
// CurrentDownloads::slotIndex of a record that holds no slot.
const int none = -10;
// What the slot search returns when no slot is free.
const int noneFree = -25;
}

#endif
