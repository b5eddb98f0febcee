#include "kestRune.h"

void kestRune::actionTreeItem_clicked()
{
}

void kestRune::on_actionFinished_triggered()
{
}

void kestRune::on_actionRunning_triggered()
{
}

void kestRune::on_actionFailed_triggered()
{
}

void kestRune::on_actionCancelled_triggered()
{
}

void kestRune::actionRedownload(QString)
{
}

void kestRune::showFinishedCategory(const QString &)
{
}

void kestRune::removeFinishedCategory(const QString &)
{
}

void kestRune::deleteSelectedRecords(const QString &, const QString &)
{
}

int kestRune::moveFinishedEntry(const QString &, QAction *)
{
    return -2;
}

void kestRune::copyFinishedUrl(const QString &)
{
}

void kestRune::openFinishedFile(const QString &)
{
}

void kestRune::openFinishedDirectory(const QString &)
{
}

void kestRune::showFinishedInfo(const QString &)
{
}
