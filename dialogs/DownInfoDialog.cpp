/*
 * Shows the details of one running or finished download and lets the user edit its address and
 * referrer. The dialog keeps a copy of the shown record, and on OK it looks for the matching
 * record in the lists from setLists and writes the edits there. If no lists were given, or no
 * record matches any more, the edits are dropped. Both buttons reset the fields and clear the
 * binding.
 */
#include "DownInfoDialog.h"
#include "ui_DownInfoDialog.h"

#include "ButtonWords.h"
#include "FormSizePlacement.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace {

const QSize iconSize(64, 64);
// What a record holds when it has no referrer; the user sees it translated.
const QString noReferrerMarker = QStringLiteral("unknown");

// The field stays empty for the marker, and its placeholder shows the word.
QString referrerToShow(const QString &stored)
{
    // Example: a record holding the marker shows an empty field, while a real referrer is shown as
    // it is.
    return stored == noReferrerMarker ? QString() : stored;
}

bool sameDownload(const CurrentDownloads &record, const CurrentDownloads &shown)
{
    // An id, when the shown record has one, identifies the download by itself.
    if (!shown.downId.isEmpty())
        return record.downId == shown.downId;
    // Without an id, the name, the location and the start time must all match, and the record must
    // lack an id too.
    return record.downId.isEmpty() && record.fname == shown.fname && record.flocation == shown.flocation
           && record.dateStarted == shown.dateStarted;
}

bool sameEntry(const FinishedDownloads &entry, const FinishedDownloads &shown)
{
    // Finished entries have no id, so every stored field must match.
    return entry.name == shown.name && entry.url == shown.url && entry.size == shown.size
           && entry.referrer == shown.referrer && entry.dateStarted == shown.dateStarted
           && entry.userAgent == shown.userAgent && entry.fileUrl == shown.fileUrl
           && entry.fileLocation == shown.fileLocation && entry.fcategory == shown.fcategory
           && entry.dateFinished == shown.dateFinished;
}

} // namespace

DownInfoDialog::DownInfoDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DownInfoDialog)
{
    ui->setupUi(this);
    ButtonWords::apply(ui->buttonBox);
    ui->statusLabel->setElideMode(Qt::ElideRight);
    ui->referrerLabel->setPlaceholderText(tr("unknown"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FormSizePlacement::fixToFormAndCentre(this);
}

DownInfoDialog::~DownInfoDialog()
{
    delete ui;
}

void DownInfoDialog::setLists(QList<CurrentDownloads> *current, QList<FinishedDownloads> *finished)
{
    currentList = current;
    finishedList = finished;
}

void DownInfoDialog::showCurrent(const CurrentDownloads &record)
{
    binding = Binding::Current;
    // Stores a copy for the later lookup, not a pointer into the list, which may change while the
    // dialog is open.
    shownCurrent = record;
    fillFields(record.fname, record.fsize, record.flocation, record.statusText, record.durl,
               referrerToShow(record.referrer));
    ui->iconLabel->setPixmap(record.icon.pixmap(iconSize));
}

void DownInfoDialog::showFinished(const FinishedDownloads &record)
{
    binding = Binding::Finished;
    shownFinished = record;
    fillFields(record.name, record.size, record.fileLocation, tr("Completed"), record.url,
               referrerToShow(record.referrer));
    // The icon comes from the file's type through its path, not from anything the record stores.
    const QIcon typeIcon = QFileIconProvider().icon(QFileInfo(record.fileUrl));
    ui->iconLabel->setPixmap(typeIcon.pixmap(iconSize));
}

bool DownInfoDialog::isBoundTo(const CurrentDownloads &record) const
{
    return binding == Binding::Current && sameDownload(record, shownCurrent);
}

bool DownInfoDialog::isBoundTo(const FinishedDownloads &entry) const
{
    return binding == Binding::Finished && sameEntry(entry, shownFinished);
}

CurrentDownloads *DownInfoDialog::boundCurrent() const
{
    // The search starts over on each call, so the pointer it returns reflects the list as it is
    // now.
    if (binding != Binding::Current || !currentList)
        return nullptr;
    for (CurrentDownloads &record : *currentList) {
        if (sameDownload(record, shownCurrent))
            return &record;
    }
    return nullptr;
}

FinishedDownloads *DownInfoDialog::boundFinished() const
{
    if (binding != Binding::Finished || !finishedList)
        return nullptr;
    for (FinishedDownloads &entry : *finishedList) {
        if (sameEntry(entry, shownFinished))
            return &entry;
    }
    return nullptr;
}

void DownInfoDialog::fillFields(const QString &name, const QString &size, const QString &location,
                                const QString &status, const QString &url, const QString &referrer)
{
    ui->nameLabel->setText(name);
    ui->sizeLabel->setText(size);
    ui->locationLabel->setText(location);
    ui->statusLabel->setText(status);
    ui->urlLabel->setText(url);
    ui->referrerLabel->setText(referrer);
    // A long address opens at its scheme and host, not scrolled to its end.
    ui->urlLabel->setCursorPosition(0);
    ui->referrerLabel->setCursorPosition(0);
}

QString DownInfoDialog::editedReferrer(const QString &stored) const
{
    const QString typed = ui->referrerLabel->text();
    // Example: with the marker stored and the field left empty, the marker stays; with a real
    // referrer stored and the field cleared, an empty string is saved.
    return typed.isEmpty() && stored == noReferrerMarker ? stored : typed;
}

void DownInfoDialog::resetFields()
{
    const QString unknown = tr("unknown");
    fillFields(unknown, unknown, unknown, unknown, unknown, unknown);
    ui->iconLabel->setText(tr("Icon not available"));
    // With no binding, an OK after this finds no record and writes nothing.
    binding = Binding::None;
    shownCurrent = CurrentDownloads();
    shownFinished = FinishedDownloads();
}

void DownInfoDialog::on_buttonBox_accepted()
{
    // At most one of these lookups can succeed, because only one binding is set at a time.
    if (CurrentDownloads *record = boundCurrent()) {
        record->durl = ui->urlLabel->text();
        record->referrer = editedReferrer(record->referrer);
    } else if (FinishedDownloads *entry = boundFinished()) {
        entry->url = ui->urlLabel->text();
        entry->referrer = editedReferrer(entry->referrer);
    }
    // The fields are reset only after the edits have been read from them.
    resetFields();
    close();
}

void DownInfoDialog::on_buttonBox_rejected()
{
    resetFields();
    close();
}
