#ifndef BENCHHOME_H
#define BENCHHOME_H

class QTemporaryDir;

// A private home for a benchmark's window: its stores never touch the
// user's, and it runs headless.
class BenchHome
{
public:
    // Points HOME and the XDG folders into home and selects the offscreen platform.
    static void use(const QTemporaryDir &home);
    // Empties every store and seeds preferences of a program past its first
    // start that looks for no update and no video grabber; with quietStarts,
    // a handed-over link also starts and ends without any dialog.
    static void clearStores(bool quietStarts);
};

#endif
