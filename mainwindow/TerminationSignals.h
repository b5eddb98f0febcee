#ifndef TERMINATIONSIGNALS_H
#define TERMINATIONSIGNALS_H

// SIGHUP and SIGTERM reach the GUI thread through two socket pairs: the
// handler writes one byte into descriptor 0, and a notifier of the main window
// watches descriptor 1.
class TerminationSignals
{
public:
    // Creates both pairs once; a failure ends the program with a fatal message.
    static void createSocketPairs();
    // Installs hupSignalHandler and termSignalHandler; false when either failed.
    static bool install();

    static int hupReadDescriptor();
    static int termReadDescriptor();
    // Takes the byte a handler wrote.
    static void consumeHup();
    static void consumeTerm();
};

void hupSignalHandler(int signalNumber);
void termSignalHandler(int signalNumber);

#endif
