/*
 * Builds a checklist of download links from one of three sources: a numbered pattern expanded from
 * the line edit, a list passed to setUrls, or the video formats that setYoutubeLinks delivers
 * after Parse. Every table row stands for the entry at the same index in urls, and a row's mark is
 * stored only as its background colour, yellow for kept and white for dropped. The up, down and
 * delete buttons and the filters edit rows and entries together. OK and Queue drop the unmarked
 * rows and emit the remaining entries, then closing clears the table and the entries for the next
 * use.
 */
#include "BatchDownload.h"
#include "ui_BatchDownload.h"

#include "DialogPlacement.h"
#include "engine/LoginMask.h"

#include <QCloseEvent>
#include <QIcon>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// Joins a video format's address and its file name in one entry; setYoutubeLinks builds entries as
// address, separator, name.
const QString entrySeparator = QStringLiteral("<***>");
const int centredAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
// Only this many characters are kept from the text that follows the address prefix.
const int videoIdLength = 11;
// Wider padding only multiplies the text of every row; numbers up to 99999
// need five digits.
const int widestPadding = 16;
// Characters one expansion may produce in all: a long pattern over the whole
// range would otherwise take gigabytes in the list and the table.
const qint64 largestExpansion = 8 * 1000 * 1000;

// Built on the first call and then shared by every row that shows a mark.
const QIcon &tickIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/icons/Tick-icon.png"));
    return icon;
}

const QIcon &crossIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/icons/Cross-icon.png"));
    return icon;
}

// The scheme may appear anywhere in the text, not only at its start.
bool containsScheme(const QString &text)
{
    return text.contains(QLatin1String("http://")) || text.contains(QLatin1String("ftp://"))
        || text.contains(QLatin1String("https://"));
}

// Takes the text after the last dot, so "archive.tar.gz" gives "gz" and a name without a dot gives
// an empty suffix.
QString suffixOf(const QString &fileName)
{
    return fileName.contains(QLatin1Char('.')) ? fileName.section(QLatin1Char('.'), -1) : QString();
}

// Everything up to the last "/", "watch?v=" or "&v=" that stands before the id.
const QRegularExpression &videoIdPrefix()
{
    static const QRegularExpression prefix(
        QStringLiteral("^.*(youtu.be.*/|v*/|u*/|w*/|embed*/|watch\\?v=|\\&v=)"));
    return prefix;
}

// Rows in descending order, so that removing one leaves the others in place.
QList<int> descending(QList<int> rows)
{
    // Deleting from the highest row down means no later index shifts before it is used.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Duplicates are dropped because a caller may pass the same row more than once, for example
    // once for each of its selected cells.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

BatchDownload::BatchDownload(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BatchDownload)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    DialogPlacement::fixAndCentre(this);
    // Column 0 holds only the tick or cross, column 1 the address and column 2 the file type.
    ui->tableWidget->setColumnWidth(0, 20);
    ui->tableWidget->setColumnWidth(1, 450);
}

BatchDownload::~BatchDownload()
{
    delete ui;
}

void BatchDownload::setCategories(const CategoryRule &rule)
{
    categories = rule;
}

QString BatchDownload::fileNameFromUrl(QString url) const
{
    // The name is whatever follows the last slash, including any query string, which is cut off
    // below.
    QString name = url.section(QLatin1Char('/'), -1);
    // Decoding twice also undoes double encoding: "%2520" becomes "%20" and then a space.
    name = QUrl::fromPercentEncoding(name.toUtf8());
    name = QUrl::fromPercentEncoding(name.toUtf8());
    if (name.contains(QLatin1Char('?')))
        name = name.section(QLatin1Char('?'), 0, 0);
    // An address ending in a slash leaves no name, so a fixed word is used.
    if (name.isEmpty())
        name = QStringLiteral("download");
    // Decoding can bring back a separator (for example from %2F), and it is replaced with "_" so
    // that the result stays a single name.
    if (name.contains(QLatin1Char('/')))
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
    else if (name.contains(QLatin1Char('\\')))
        name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

QString BatchDownload::categoryOf(const QString &fileName) const
{
    return categories.categoryForFile(fileName);
}

// ------------------------------------------------------------- row marks

void BatchDownload::setRowMark(int row, bool marked)
{
    QTableWidget *table = ui->tableWidget;
    // The colour is the mark itself; hasBackground reads it back for the filters, the cell clicks
    // and OK or Queue.
    const QBrush background(marked ? Qt::yellow : Qt::white);
    for (int column = 0; column < table->columnCount(); ++column) {
        QTableWidgetItem *cell = table->item(row, column);
        if (!cell) {
            cell = new QTableWidgetItem;
            table->setItem(row, column, cell);
        }
        cell->setBackground(background);
    }
    // Column 0 exists here even if it was missing, because the loop above creates each missing
    // cell.
    table->item(row, 0)->setIcon(marked ? tickIcon() : crossIcon());
}

bool BatchDownload::hasBackground(int row, int column, Qt::GlobalColor colour) const
{
    const QTableWidgetItem *cell = ui->tableWidget->item(row, column);
    // A missing cell matches no colour, so it counts as neither marked nor unmarked.
    return cell && cell->background().color() == QColor(colour);
}

void BatchDownload::on_tableWidget_cellClicked(int row, int column)
{
    if (column != 0)
        return;
    // Clicking column 0 flips the mark; the other columns only select.
    setRowMark(row, !hasBackground(row, 0, Qt::yellow));
    ui->tableWidget->setCurrentCell(row, 2);
}

// ------------------------------------------------------------ row buttons

void BatchDownload::swapRows(int first, int second)
{
    // currentRow() gives -1 when no row is current, and this check stops that from reaching
    // item().
    if (first < 0 || second < 0)
        return;
    QTableWidget *table = ui->tableWidget;
    // Only the address and type texts move; column 0 has no text, only its icon, which is set
    // again from the colour below.
    for (int column = 1; column <= 2; ++column) {
        const QString firstText = table->item(first, column)->text();
        table->item(first, column)->setText(table->item(second, column)->text());
        table->item(second, column)->setText(firstText);
    }
    // Each row's cells all share one colour, so any single cell gives that row's mark.
    const QColor firstColour = table->item(first, 2)->background().color();
    const QColor secondColour = table->item(second, 0)->background().color();
    for (int column = 0; column < table->columnCount(); ++column) {
        table->item(first, column)->setBackground(secondColour);
        table->item(second, column)->setBackground(firstColour);
    }
    const QColor yellow(Qt::yellow);
    // Each icon is set from the colour its row now has, so the tick or cross moves along with the
    // mark.
    table->item(first, 0)->setIcon(secondColour == yellow ? tickIcon() : crossIcon());
    table->item(second, 0)->setIcon(firstColour == yellow ? tickIcon() : crossIcon());
}

void BatchDownload::on_up_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row <= 0)
        return;
    // The entry swap is skipped when the rows have no entries behind them, so only the table
    // moves.
    if (row < urls.size())
        urls.swapItemsAt(row, row - 1);
    swapRows(row, row - 1);
    ui->tableWidget->setCurrentCell(row - 1, 0);
}

void BatchDownload::on_down_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0 || row >= ui->tableWidget->rowCount() - 1)
        return;
    if (row + 1 < urls.size())
        urls.swapItemsAt(row, row + 1);
    swapRows(row, row + 1);
    ui->tableWidget->setCurrentCell(row + 1, 0);
}

// Removes the rows and their entries, a run of neighbouring rows at a time,
// so that clearing a long list stays quick.
void BatchDownload::removeRows(const QList<int> &rows)
{
    // Example: rows {2, 5, 6, 7} become [7, 6, 5, 2], so rows 5 to 7 go in one call and row 2 in a
    // second.
    const QList<int> ordered = descending(rows);
    int index = 0;
    while (index < ordered.size()) {
        const int last = ordered.at(index);
        int first = last;
        // The run grows while the next index is exactly one lower than the run's current first
        // row.
        while (index + 1 < ordered.size() && ordered.at(index + 1) == first - 1)
            first = ordered.at(++index);
        ++index;
        ui->tableWidget->model()->removeRows(first, last - first + 1);
        // The end is capped at the entry count, so a run past the last entry removes only the
        // entries that exist.
        const int entryEnd = qMin(last + 1, urls.size());
        if (first < entryEnd)
            urls.erase(urls.begin() + first, urls.begin() + entryEnd);
    }
}

void BatchDownload::on_del_clicked()
{
    QList<int> rows;
    const QList<QTableWidgetItem *> selected = ui->tableWidget->selectedItems();
    // selectedItems() lists cells, not rows, so one row may appear here several times.
    for (const QTableWidgetItem *cell : selected)
        rows << cell->row();
    const QList<int> ordered = descending(rows);
    removeRows(ordered);
    // The first row after the removed ones, or the top of the table.
    ui->tableWidget->setCurrentCell(ordered.isEmpty() ? 0 : ordered.last(), 0);
    showRowCount();
}

void BatchDownload::showRowCount()
{
    ui->label->setText(tr("Total Links: ") + QString::number(ui->tableWidget->rowCount()));
}

// -------------------------------------------------------- closing buttons

void BatchDownload::keepMarkedRowsAndSend(bool startNow)
{
    QList<int> unmarked;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        // Only rows known to be white go, so a row that has no column-0 cell is kept.
        if (hasBackground(row, 0, Qt::white))
            unmarked << row;
    }
    removeRows(unmarked);
    // The flag must be set before the signal, since the receiver reads it while handling
    // startBatchDownload.
    if (!startNow)
        queued = true;
    // The entries are sent before close(), because the close event clears them.
    emit startBatchDownload(urls, startNow, youtubeFlag);
    youtubeFlag = false;
    // Closing runs closeEvent, which empties the table and the entries.
    close();
}

void BatchDownload::on_ok_clicked()
{
    keepMarkedRowsAndSend(true);
}

void BatchDownload::on_queue_clicked()
{
    keepMarkedRowsAndSend(false);
}

void BatchDownload::on_cancel_clicked()
{
    close();
}

void BatchDownload::clearTable()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
}

void BatchDownload::clearEntries()
{
    resetEntries(false);
}

void BatchDownload::resetEntries(bool videoLinks)
{
    clearTable();
    urls.clear();
    expandedUrls.clear();
    awaitedVideoId.clear();
    youtubeFlag = videoLinks;
}

void BatchDownload::closeEvent(QCloseEvent *event)
{
    // Closing always discards the list, so the next opening starts empty.
    clearEntries();
    event->accept();
}

void BatchDownload::reject()
{
    clearEntries();
    QDialog::reject();
}

// ------------------------------------------------------------- link list

void BatchDownload::setUrls(QStringList list)
{
    // Example: with mostLinks 100000, a list of 120000 keeps its first 100000 and reports the cut
    // below.
    const bool cut = list.size() > mostLinks;
    if (cut)
        list.erase(list.begin() + mostLinks, list.end());
    urls = list;
    QTableWidget *table = ui->tableWidget;
    // Repainting is held off while the rows are filled, and setRowCount() makes every row before
    // any item is set.
    table->setUpdatesEnabled(false);
    clearTable();
    table->setCurrentCell(0, 0);
    table->setRowCount(list.size());
    for (int row = 0; row < list.size(); ++row) {
        const QString name = fileNameFromUrl(list.at(row));
        const QString suffix = suffixOf(name);
        // Shown as the filter boxes name it; the slots below compare it so.
        QString type = tr(categoryOf(name).toLatin1().constData());
        // A type such as "Images" with the suffix "jpg" is shown as "Images (jpg)"; applyFilter
        // compares only the part before " (".
        if (!suffix.isEmpty())
            type += QStringLiteral(" (") + suffix + QLatin1Char(')');
        table->setItem(row, 0, new QTableWidgetItem);
        // The row shows the address; the entry behind it keeps its login.
        table->setItem(row, 1, new QTableWidgetItem(LoginMask::masked(list.at(row))));
        auto *typeCell = new QTableWidgetItem(type);
        typeCell->setTextAlignment(centredAlignment);
        table->setItem(row, 2, typeCell);
        // Every new row starts marked, to match "All files" being checked just after.
        setRowMark(row, true);
    }
    table->setUpdatesEnabled(true);
    ui->allFiles->setChecked(true);
    showRowCount();
    if (cut)
        ui->label->setText(tr("Too many links! The first %1 are shown.").arg(mostLinks));
    // Clears the guard that expandPattern set, so the next edit can expand again.
    busy = false;
}

// ------------------------------------------------------- numbered pattern

void BatchDownload::expandPattern(const QString &text)
{
    if (busy)
        return;
    busy = true;
    expandedUrls.clear();
    // Expands only text that contains a scheme, is longer than 15 characters and has at least one
    // "*"; otherwise the earlier expansion stays cleared.
    if (!containsScheme(text) || text.length() <= 15 || !text.contains(QLatin1Char('*'))) {
        busy = false;
        return;
    }
    // The width is the least number of digits; longer numbers are not cut, so 123 at width 2 stays
    // "123".
    const int width = qMin(ui->digits->value(), widestPadding);
    if (expansionTooLarge(text, width)) {
        ui->label->setText(tr("The pattern gives too many links!"));
        busy = false;
        return;
    }
    for (int number = ui->from->value(); number <= ui->to->value(); ++number) {
        const QString digits = QString::number(number).rightJustified(width, QLatin1Char('0'));
        expandedUrls << QString(text).replace(QLatin1Char('*'), digits);
    }
    // When "from" is above "to", the loop produces nothing and the table is left as it was.
    if (expandedUrls.isEmpty()) {
        busy = false;
        return;
    }
    setUrls(QStringList(expandedUrls));
}

bool BatchDownload::expansionTooLarge(const QString &text, int width) const
{
    // Counted in 64 bits, so the span of two large spin values cannot overflow an int.
    const qint64 count = qint64(ui->to->value()) - ui->from->value() + 1;
    if (count <= 0)
        return false;
    // The number length is the padding width or the digit count of the larger bound, whichever is
    // longer.
    const int numberLength = qMax(width, QString::number(qMax(ui->from->value(), ui->to->value())).length());
    const qint64 urlLength = text.length() + qint64(text.count(QLatin1Char('*'))) * (numberLength - 1);
    // Example: 30 characters with one "*" over 1 to 100000 at width 0 gives 100000 × (30 + 5) =
    // 3.5 million characters, allowed; 100 characters with two stars gives 11 million, refused.
    return count * urlLength > largestExpansion;
}

void BatchDownload::on_lineEdit_textEdited(QString text)
{
    expandPattern(text);
}

void BatchDownload::on_from_valueChanged(int)
{
    expandPattern(ui->lineEdit->text());
}

void BatchDownload::on_to_valueChanged(int)
{
    expandPattern(ui->lineEdit->text());
}

void BatchDownload::on_digits_valueChanged(int)
{
    expandPattern(ui->lineEdit->text());
}

// ---------------------------------------------------------------- filters

void BatchDownload::on_allFiles_toggled(bool on)
{
    // The category boxes are cleared first, and "All files" then sets every row to its own state.
    for (QCheckBox *box : {ui->apps, ui->audio, ui->compressed, ui->docs, ui->images, ui->others, ui->videos})
        box->setChecked(false);
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        setRowMark(row, on);
    if (ui->tableWidget->rowCount() > 0)
        ui->tableWidget->setCurrentCell(0, 2);
}

// While "All files" is on, the category boxes only get switched off.
void BatchDownload::categoryToggled(const QString &word, bool on)
{
    if (!ui->allFiles->isChecked())
        applyFilter(word, on);
}

// The words are compared in the interface's language, as the type column shows them.
void BatchDownload::applyFilter(const QString &word, bool on)
{
    int lastMatch = -1;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *typeCell = ui->tableWidget->item(row, 2);
        // A row matches when its type text before " (" equals the word, so "Images (jpg)" matches
        // "Images".
        if (typeCell && typeCell->text().section(QStringLiteral(" ("), 0, 0) == word) {
            lastMatch = row;
            setRowMark(row, on);
        }
    }
    // The cursor goes to the last matching row, or to the top when none matched.
    ui->tableWidget->setCurrentCell(lastMatch >= 0 ? lastMatch : 0, 1);
}

void BatchDownload::on_images_toggled(bool on)
{
    categoryToggled(tr("Images"), on);
}

void BatchDownload::on_docs_toggled(bool on)
{
    categoryToggled(tr("Documents"), on);
}

void BatchDownload::on_videos_toggled(bool on)
{
    categoryToggled(tr("Videos"), on);
}

void BatchDownload::on_apps_toggled(bool on)
{
    categoryToggled(tr("Applications"), on);
}

void BatchDownload::on_audio_toggled(bool on)
{
    categoryToggled(tr("Audio"), on);
}

void BatchDownload::on_compressed_toggled(bool on)
{
    categoryToggled(tr("Compressed"), on);
}

void BatchDownload::on_others_toggled(bool on)
{
    categoryToggled(tr("Others"), on);
}

// ------------------------------------------------------------ video links

void BatchDownload::on_parse_clicked()
{
    ui->label->setText(tr("Total Links: "));
    const QString address = ui->youtubeURL->text();
    // The prefix is removed, and the id must be the text that follows it.
    QString videoId = QString(address).remove(videoIdPrefix());
    youtubeFlag = true;
    // Fewer than 11 characters left, or no http or https scheme, rejects the address. The flag set
    // above stays on anyway.
    if (videoId.length() < videoIdLength
        || !(address.contains(QLatin1String("http://")) || address.contains(QLatin1String("https://")))) {
        ui->statusLabel->setText(tr("Invalid URL!"));
        return;
    }
    // Anything after the id, such as further parameters, is dropped.
    videoId.truncate(videoIdLength);
    ui->statusLabel->setText(tr("Parsing") + QStringLiteral(" ..."));
    // The formats of an earlier Parse must not stay behind an empty table.
    resetEntries(true);
    // Parse stays disabled while the dialog waits for the formats.
    ui->parse->setEnabled(false);
    // resetEntries clears this id, so the id is stored only after that reset.
    awaitedVideoId = videoId;
    emit parseYoutubeLink(videoId);
}

void BatchDownload::setYoutubeLinks(QList<YoutubeUrlInfo> links)
{
    awaitedVideoId.clear();
    urls.clear();
    ui->container->show();
    for (const YoutubeUrlInfo &format : qAsConst(links))
        urls << format.url + entrySeparator + format.fileName;
    QTableWidget *table = ui->tableWidget;
    clearTable();
    table->setCurrentCell(0, 0);
    table->setRowCount(links.size());
    for (int row = 0; row < links.size(); ++row) {
        const YoutubeUrlInfo &format = links.at(row);
        const QString type = format.quality.isEmpty() ? format.mimeType
                                                      : format.quality + QStringLiteral(", ") + format.mimeType;
        table->setItem(row, 0, new QTableWidgetItem);
        table->setItem(row, 1, new QTableWidgetItem(format.fileName));
        auto *typeCell = new QTableWidgetItem(type);
        typeCell->setTextAlignment(centredAlignment);
        table->setItem(row, 2, typeCell);
        // Only the first format starts marked; the user ticks any others.
        setRowMark(row, row == 0);
    }
    showRowCount();
    // Clears the guard here as well, so a pattern edit after a Parse can expand again.
    busy = false;
}
