#ifndef ROWCOMMANDSTATES_H
#define ROWCOMMANDSTATES_H

#include <optional>

// Which row commands a download's status enables, for the context menu opened
// on its row and for a press on its row. Resume, Pause and Cancel are the
// form's actions; Advanced and Speed Limit are their submenus as a whole.
struct RowCommandStates
{
    bool resume;
    bool pause;
    bool cancel;
    bool openFile;
    bool preview;
    bool openDirectory;
    bool advanced;
    bool speedLimit;
    bool force;
    bool refresh;
    // Advanced as a press on the row leaves it; only for a paused download
    // does it differ from the menu's, which offers it.
    bool advancedOnPress;

    // Nothing for a status that leaves every entry as it was (a download
    // being redownloaded or resumed from its saved state, an unknown code).
    static std::optional<RowCommandStates> of(int status);
};

#endif
