#ifndef WINDOWTESTENVIRONMENT_H
#define WINDOWTESTENVIRONMENT_H

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

// A private home for one test program: HOME, the XDG folders and the crash
// log point into a temporary directory, so no test touches the real user's
// files, nor another test program's. Create it before anything reads
// QSettings or QStandardPaths, or starts a program.
class WindowTestEnvironment
{
public:
    WindowTestEnvironment();

    QString home() const;
    QString configHome() const;
    QString dataHome() const;
    // Where a program started from this test writes its crash log.
    QString crashLog() const;

    // Empties the preferences, window-state and small stores.
    void clearStores();
    // Writes keys into the preferences file (organisation "kestRune Settings").
    void seedPreferences(const QVariantMap &values);
    // Current schema, no update check: the window starts without any dialog.
    void seedCurrentSchema();

    // Environment for a child process that shares this home.
    QProcessEnvironment processEnvironment() const;

    static QString programPath();

private:
    QTemporaryDir root;
};

// Closes every modal dialog that opens while it lives (first-run setup).
class ModalDialogCloser
{
public:
    ModalDialogCloser();
    ~ModalDialogCloser();
    int closedCount() const;
    // The texts of the message boxes among them.
    QStringList closedMessages() const;

private:
    class QTimer *timer;
    int closed = 0;
    QStringList texts;
};

#endif
