#include "MessagingHost.h"

#include <QTextCodec>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // Browsers may start us under the C locale; the manager's arguments and
    // file names must still travel as UTF-8.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const QString firstArgument = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    return MessagingHost::run(firstArgument, STDIN_FILENO, STDOUT_FILENO);
}
