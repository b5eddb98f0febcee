#include "kestRune.h"

void kestRune::on_actionFrom_file_triggered()
{
}

void kestRune::on_actionFrom_html_triggered()
{
}

void kestRune::actionFrom_Link_triggered(QString &)
{
}

void kestRune::on_actionExport_triggered()
{
}
