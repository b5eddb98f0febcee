#include "kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSpinBox>
#include <QTextStream>

namespace {
const QString fileFilter = QStringLiteral("Text files (*.txt *)");

bool hasScheme(const QString &candidate)
{
    return candidate.contains(QLatin1String("http://")) || candidate.contains(QLatin1String("https://"))
        || candidate.contains(QLatin1String("ftp://"));
}

QStringList withoutEmptiesAndDuplicates(QStringList candidates)
{
    candidates.removeAll(QString());
    candidates.removeDuplicates();
    return candidates;
}

// The file's text up to its first zero byte.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

// An absolute link after "href=", quoted or up to the next blank or ">".
QString linkOf(QString piece)
{
    const int blank = piece.indexOf(QLatin1Char(' '));
    const int closing = piece.indexOf(QLatin1Char('>'));
    // Whichever of the two comes first ends the link; a missing one does not.
    const int end = blank < 0 ? closing : closing < 0 ? blank : qMin(blank, closing);
    if (end >= 0)
        piece.truncate(end);
    if (piece.contains(QLatin1Char('"')))
        piece = piece.section(QLatin1Char('"'), 1, 1);
    else if (piece.contains(QLatin1Char('\'')))
        piece = piece.section(QLatin1Char('\''), 1, 1);
    return hasScheme(piece) ? piece : QString();
}
}

void kestRune::on_actionFrom_file_triggered()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::homePath(), fileFilter);
    if (path.isEmpty())
        return;
    QStringList candidates = readText(path).split(QLatin1Char('\n'));
    for (QString &candidate : candidates) {
        if (!hasScheme(candidate))
            candidate.clear();
    }
    offerUrls(withoutEmptiesAndDuplicates(candidates));
}

void kestRune::on_actionFrom_html_triggered()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::homePath(), fileFilter);
    if (path.isEmpty())
        return;
    QString html = readText(path);
    actionFrom_Link_triggered(html);
}

void kestRune::actionFrom_Link_triggered(QString &html)
{
    QStringList links = html.split(QStringLiteral("href="));
    for (QString &piece : links)
        piece = linkOf(piece);
    offerUrls(withoutEmptiesAndDuplicates(links));
}

void kestRune::offerUrls(const QStringList &urls)
{
    if (urls.isEmpty()) {
        QMessageBox::information(messageBoxParent(), tr("Error"), tr("No urls found!"), QMessageBox::Ok);
        return;
    }
    emit sendUrls(urls);
    Ui::BatchDownload *batch = batchDownload.ui;
    batch->filterBox->show();
    batch->batchBox->hide();
    batch->youtubeBox->hide();
    batch->container->show();
    batch->maxconcurrB_2->setValue(settings.ui->maxconcurrB->value());
    batchDownload.setWindowTitle(tr("Batch Download"));
    batchDownload.youtubeFlag = false;
    batchDownload.show();
}

void kestRune::on_actionExport_triggered()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::homePath(), fileFilter);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (const CurrentDownloads &record : qAsConst(currentList))
        out << record.durl << '\n';
}
