/*
 * Gives the tests a private home under root: the constructor makes the config, data and runtime
 * directories there and points HOME, the XDG variables and the crash log at them, so each
 * QSettings store the tests open resolves there. clearStores and seedPreferences then empty or
 * fill the named stores in place. processEnvironment hands the same paths to a child process and
 * sets its platform to offscreen. ModalDialogCloser checks every 20 ms and rejects whichever modal
 * dialog is active, keeping the texts of message boxes.
 */
#include "WindowTestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QWidget>

WindowTestEnvironment::WindowTestEnvironment()
{
    QDir(root.path()).mkpath(QStringLiteral(".config"));
    QDir(root.path()).mkpath(QStringLiteral(".local/share"));
    QDir(root.path()).mkpath(QStringLiteral("run"));
    // The runtime directory is owner-only, because Qt warns when XDG_RUNTIME_DIR has wider
    // permissions.
    QFile::setPermissions(root.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root.path() + QStringLiteral("/run")).toUtf8());
    qputenv("KESTRUNE_CRASH_LOG", crashLog().toUtf8());
}

QString WindowTestEnvironment::home() const
{
    return root.path();
}

QString WindowTestEnvironment::configHome() const
{
    return root.path() + QStringLiteral("/.config");
}

QString WindowTestEnvironment::dataHome() const
{
    return root.path() + QStringLiteral("/.local/share");
}

QString WindowTestEnvironment::crashLog() const
{
    return root.path() + QStringLiteral("/kestrune.log");
}

void WindowTestEnvironment::clearStores()
{
    const QStringList organisations = {QStringLiteral("kestRune Settings"), QStringLiteral("kestRune Interface"),
                                       QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune_FINDOWN")};
    for (const QString &organisation : organisations) {
        QSettings store(organisation, QStringLiteral("kestRune"));
        store.clear();
        // sync writes the emptied store to disk before the next store or window reads it.
        store.sync();
    }
}

void WindowTestEnvironment::seedPreferences(const QVariantMap &values)
{
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        preferences.setValue(value.key(), value.value());
    preferences.sync();
}

void WindowTestEnvironment::seedCurrentSchema()
{
    // The values the tests call the current schema, seeded on top of whatever is already in the
    // Settings store.
    seedPreferences({{QStringLiteral("firstTime"), 22}, {QStringLiteral("checkUpdate"), false}});
}

QProcessEnvironment WindowTestEnvironment::processEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path() + QStringLiteral("/run"));
    environment.insert(QStringLiteral("KESTRUNE_CRASH_LOG"), crashLog());
    // Child processes use the offscreen platform rather than the virtual X screen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString WindowTestEnvironment::programPath()
{
    // When KESTRUNE_BINARY_DIR is unset, qgetenv returns empty and the path starts at
    // "/mainwindow".
    return QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/mainwindow/kestrune");
}

ModalDialogCloser::ModalDialogCloser()
    : timer(new QTimer)
{
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [this] {
        // activeModalWidget is null when no modal is open, and qobject_cast of null gives null, so
        // the timer then does nothing.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (const auto *box = qobject_cast<QMessageBox *>(dialog))
                texts << box->text();
            // reject makes the dialog's exec return QDialog::Rejected, so the code that opened it
            // carries on.
            dialog->reject();
            ++closed;
        }
    });
    timer->start();
}

ModalDialogCloser::~ModalDialogCloser()
{
    // The timer has no parent, so it must be deleted here; deleting it also stops it.
    delete timer;
}

int ModalDialogCloser::closedCount() const
{
    return closed;
}

QStringList ModalDialogCloser::closedMessages() const
{
    return texts;
}
