#include "RowCommandStates.h"

#include "DownloadStatus.h"

std::optional<RowCommandStates> RowCommandStates::of(int status)
{
    const bool on = true;
    const bool off = false;
    // In the order of the fields: resume, pause, cancel, open file, preview, open
    // directory, advanced, speed limit, force, refresh, advanced on a press.
    switch (status) {
    case DownloadStatus::Running:
        return RowCommandStates{off, on,  on,  off, on,  on,  on,  on, off, off, on};
    case DownloadStatus::Paused:
    case DownloadStatus::PausedAtExit:
        return RowCommandStates{on,  off, on,  off, on,  on,  on,  on, on,  on,  off};
    case DownloadStatus::Failed:
    case DownloadStatus::Cancelled:
        return RowCommandStates{on,  off, off, off, off, off, on,  on, on,  off, on};
    case DownloadStatus::Queued:
    case DownloadStatus::QueuedAtExit:
        return RowCommandStates{on,  off, on,  off, off, on,  off, on, on,  off, off};
    case DownloadStatus::Completed:
        return RowCommandStates{off, off, off, on,  off, on,  on,  on, off, off, on};
    default:
        return std::nullopt;
    }
}
