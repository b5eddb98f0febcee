#include "ButtonLabelStyle.h"
#include "CommandLine.h"
#include "CrashHandler.h"
#include "EventLoopWatch.h"
#include "SingleApplication.h"
#include "StartFailureBox.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "kestRune.h"

#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QSocketNotifier>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int handOffTimeoutMs = 5000;

void reportUnansweredHandOver(const QString &download)
{
    std::fprintf(stderr, "kestrune: could not become the running instance, and the one holding %s %s\n",
                 qPrintable(QDir::toNativeSeparators(SingleApplication::heldLockPath())),
                 download.isEmpty() ? "did not answer" : "did not take the download; nothing was started");
}

// Only a platform that shows windows to someone may hold the start in a box:
// elsewhere nobody could ever close it.
bool showsWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// A start that cannot use its lock says why before it ends: on standard
// error, where a path is copied from, and where a window can be up, in a box
// in the language's direction.
void reportLockProblem(const SingleApplication &app, Qt::LayoutDirection direction)
{
    std::fprintf(stderr, "kestrune: %s\n", qPrintable(app.lockProblem(Qt::LeftToRight)));
    if (showsWindows())
        StartFailureBox(app.lockProblem(direction), direction).exec();
}

// The caller's standard output, held (and never written) until the download
// on our own command line is safe: a caller that reads it (the browser's
// host) takes its closing for "the instance has the download".
int heldStandardOutput = -1;
// Set once that download is safe (or there is none): until then it was not taken.
bool ownDownloadConfirmed = false;

// Whatever writes to standard output from here on writes to nothing, and never
// to a pipe whose reader may be gone; only the held copy keeps it open.
void holdStandardOutput()
{
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    std::fflush(stdout);
    heldStandardOutput = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    // Without a copy to hold, the caller's output stays open where it is until
    // the end, never let go early; a closed one (EBADF) is filled all the same.
    if (heldStandardOutput >= 0 || errno == EBADF)
        ::dup2(nowhere, STDOUT_FILENO);
    // Opened at the number a closed standard output left free, it stays there.
    if (nowhere != STDOUT_FILENO)
        ::close(nowhere);
}

// Set once the caller stopped reading before that download was safe: it
// told its own caller (the browser) that the download was not taken.
bool callerLeft = false;
// Watches a caller that reads the held output for its leaving.
QSocketNotifier *callerWatch = nullptr;

void letGoOfStandardOutput()
{
    delete callerWatch;
    callerWatch = nullptr;
    if (heldStandardOutput >= 0)
        ::close(heldStandardOutput);
    heldStandardOutput = -1;
}

void releaseStandardOutput()
{
    if (callerLeft)
        return;
    ownDownloadConfirmed = true;
    letGoOfStandardOutput();
}

// A caller that reads the held output through a pipe (the browser's host)
// and stops waiting before the download is safe has answered "not taken":
// the download is withdrawn, never fetched beside the browser's own copy.
// A pipe we only write to reports nothing but the loss of its reader; a
// terminal or a file tells nothing of the kind and is not watched.
void withdrawWhenCallerLeaves(kestRune &window, const QString &token)
{
    struct stat held = {};
    if (heldStandardOutput < 0 || ::fstat(heldStandardOutput, &held) != 0 || !S_ISFIFO(held.st_mode)
        || (::fcntl(heldStandardOutput, F_GETFL) & O_ACCMODE) != O_WRONLY)
        return;
    callerWatch = new QSocketNotifier(heldStandardOutput, QSocketNotifier::Read);
    QObject::connect(callerWatch, &QSocketNotifier::activated, &window, [&window, token] {
        callerWatch->setEnabled(false);
        callerWatch->deleteLater();
        callerWatch = nullptr;
        if (ownDownloadConfirmed)
            return;
        letGoOfStandardOutput();
        callerLeft = true;
        std::fprintf(stderr, "kestrune: the caller stopped waiting before the download was saved; it was withdrawn\n");
        window.withdrawHandOver(token);
    });
}

void printLines(const QStringList &lines)
{
    for (const QString &line : lines)
        qDebug().noquote() << line;
}
}

int main(int argc, char *argv[])
{
    const QStringList arguments = CommandLine::fromArgv(argc, argv);
    CommandLine::hideSecrets(argc, argv);
    // Answered before any display is needed.
    switch (CommandLine::informational(arguments)) {
    case CommandLine::Help:
        printLines(CommandLine::usageLines());
        return 0;
    case CommandLine::Version:
        printLines({CommandLine::versionLine()});
        return 0;
    case CommandLine::None:
        break;
    }

    // Most later starts of a browser's burst end here, before the toolkit and
    // a display connection cost them anything.
    const QString handOffText = CommandLine::handOffText(arguments);
    if (!handOffText.isEmpty()) {
        switch (SingleApplication::handOverBeforeStart(handOffText, handOffTimeoutMs)) {
        case HandOverClient::Delivered:
            return 0;
        case HandOverClient::Unanswered:
            // It may have journaled the download before it went silent: the
            // next instance lists it, and becoming that instance here with
            // the same download would list it twice.
            reportUnansweredHandOver(CommandLine::windowMessage(arguments));
            return 1;
        case HandOverClient::NotReached:
            break;
        }
    }

    // The arguments are the download's, read above; none of them may reach Qt,
    // which would take a page's "-reverse", "-stylesheet" or "-platform" for its own.
    int toolkitArgumentCount = 1;
    SingleApplication app(toolkitArgumentCount, argv);
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));

    if (!app.channelAvailable()) {
        std::fprintf(stderr, "kestrune: no folder of this user alone can hold the single-instance lock "
                             "(XDG_RUNTIME_DIR, or \"kestrune\" in the cache or configuration folder)\n");
        return 1;
    }
    // Decided before becoming the instance: an instance takes hand-overs from
    // its first moment, and one that then ended at once would lose them.
    const bool grabberOnAtStart = preferences.value(QStringLiteral("autoStartGrabber")).toBool();
    if (!grabberOnAtStart && CommandLine::carriesVideoId(arguments) && !SingleApplication::instanceMayRun())
        return 0;

    // Before the instance is decided, so that a start that cannot run says
    // why in the user's language.
    const QString language = preferences.value(QStringLiteral("currentLanguage")).toString();
    QTranslator qtTranslator;
    Translations::installToolkit(qtTranslator, language, QLocale::system(),
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QTranslator programTranslator;
    Translations::install(programTranslator, language);
    ButtonLabelStyle::install();

    const QString ownMessage = CommandLine::windowMessage(arguments);
    if (app.isRunning()) {
        if (handOffText.isEmpty())
            return 0;
        const HandOverClient::Result handOver = app.sendMessage(handOffText, handOffTimeoutMs);
        if (handOver == HandOverClient::Delivered)
            return 0;
        // Nobody listened behind the lock: it may have been held only for an
        // instant (a start looking at it), or by an instance gone since that
        // never took this download. Asked once more, it may make this start
        // the instance.
        if (handOver == HandOverClient::Unanswered || app.isStillRunning()) {
            reportUnansweredHandOver(ownMessage);
            return 1;
        }
    }
    if (!app.lockProblem(Qt::LeftToRight).isEmpty()) {
        reportLockProblem(app, Translations::layoutDirection(language));
        return 1;
    }

    // A download on our own command line is journaled like a hand-over, and
    // only then is standard output let go. Without the journal, that waits
    // until a list save on disk holds the download (or it made none), or the end.
    holdStandardOutput();
    HandOverJournal *journal = app.handOverJournal();
    QString ownToken;
    bool ownMessageSafe = ownMessage.isEmpty();
    if (!ownMessage.isEmpty() && journal) {
        ownToken = journal->append(ownMessage);
        ownMessageSafe = !ownToken.isEmpty() && journal->sync();
    }
    if (ownMessageSafe) {
        releaseStandardOutput();
    } else {
        std::fprintf(stderr, "kestrune: the download could not be journaled; it is confirmed once the download "
                             "list holding it is saved\n");
        if (ownToken.isEmpty())
            ownToken = HandOverJournal::newToken();
    }

    CrashHandler::install();
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));

    kestRune window;
    window.setLayoutDirection(Translations::layoutDirection(language));
    TerminationSignals::install();
    window.showAtStart();
    QApplication::setQuitOnLastWindowClosed(false);

    if (!ownMessageSafe) {
        QObject::connect(&window, &kestRune::handOversSettled, &window, [ownToken](const QStringList &tokens) {
            if (tokens.contains(ownToken))
                releaseStandardOutput();
        });
        withdrawWhenCallerLeaves(window, ownToken);
    }
    // What an earlier run took but never listed comes in after the lists are
    // loaded, and is listed once.
    window.useHandOverJournal(journal);
    // Its token stands for no entry on disk: its download waits like any
    // start that is not journaled.
    if (!ownMessageSafe)
        window.handOverNotJournaled(ownToken);
    if (journal)
        app.replay(window.handOversToReplay(journal->leftOver()));
    if (!ownMessage.isEmpty())
        window.takeHandOver(ownToken, ownMessage);
    QObject::connect(&app, &SingleApplication::handOverReceived, &window, &kestRune::takeHandOver);
    EventLoopWatch::fromEnvironment(&window);
    const int result = app.exec();
    // A caller that waited to the end (the browser's host) reads the status:
    // a download no journal and no saved list ever held was not taken.
    if (!ownDownloadConfirmed) {
        std::fprintf(stderr, "kestrune: the download was never saved; it was not taken\n");
        return 1;
    }
    return result;
}
