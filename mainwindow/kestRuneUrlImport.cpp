#include "kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"

#include "engine/ReplyText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QSpinBox>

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

// The file's text up to its first zero character, read as a fetched page is:
// a list saved in Latin-1 or UTF-16 gives its links too.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return ReplyText::decoded(file.readAll());
}

// A line of a URL file without the white space and the quotes around it, so
// that a file written on another system or copied from a page gives the URL.
QString urlOfLine(QString line)
{
    line = line.trimmed();
    for (const QLatin1Char quote : {QLatin1Char('"'), QLatin1Char('\'')}) {
        if (line.size() >= 2 && line.startsWith(quote) && line.endsWith(quote))
            return line.mid(1, line.size() - 2).trimmed();
    }
    return line;
}

// An absolute link after "href=", quoted or up to the next white space or ">".
QString linkOf(QString piece)
{
    for (int i = 0; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('>') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r')) {
            piece.truncate(i);
            break;
        }
    }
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
        candidate = urlOfLine(candidate);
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
    batchDownload.resetEntries(false);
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
    // A save dialog: a new name is welcome and an existing file is replaced
    // only after the user agreed.
    const QString path = QFileDialog::getSaveFileName(this, tr("Open File"), QDir::homePath(), fileFilter);
    if (path.isEmpty())
        return;
    const QString failure = exportUrls(path);
    if (!failure.isEmpty())
        QMessageBox::warning(this, tr("Error"), tr("The list could not be exported: %1").arg(failure), QMessageBox::Ok);
}

// Written whole or not at all: a failure leaves the earlier file as it was.
// Unbuffered blocks, so that a short write (a full disk) is seen where it
// happens; a buffered flush can lose it.
QString kestRune::exportUrls(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const int blockSize = 64 * 1024;
    QByteArray block;
    block.reserve(blockSize + 4096);
    const auto writeBlock = [&file, &block] {
        const bool whole = file.write(block) == block.size();
        block.clear();
        return whole;
    };
    for (const CurrentDownloads &record : qAsConst(currentList)) {
        block += record.durl.toUtf8();
        block += '\n';
        if (block.size() >= blockSize && !writeBlock())
            return tr("Not all of the list could be written; the disk may be full.");
    }
    if (!block.isEmpty() && !writeBlock())
        return tr("Not all of the list could be written; the disk may be full.");
    return file.commit() ? QString() : file.errorString();
}
