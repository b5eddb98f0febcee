/*
 * Runs the New Download form. setParam fills it from a link, or from the clipboard, plus a folder
 * and a name. Start and Queue both go through confirm, which checks the address and folder,
 * settles the file name and category subfolder, writes the advanced fields back into the caller's
 * DownloadParameters and emits startDownloading. clearForm runs after every confirm, cancel and
 * close, so each showing starts empty except for the folder and segment choice.
 */
#include "startDownload.h"
#include "ui_startDownload.h"

#include "FrameFit.h"
#include "engine/DownloadParameters.h"
#include "engine/SafeFileName.h"
#include "engine/SafeFileOpen.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QShowEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMimeDatabase>
#include <QUrl>

namespace {

// Markers recognised by setParam: FIND_NAME asks for a name taken from the URL, and NO_MONITOR
// gives an empty address line instead of the clipboard's text.
const QString findNameMarker = QStringLiteral("FIND_NAME");
const QString noMonitorMarker = QStringLiteral("NO_MONITOR");
const QString downloadsPicture = QStringLiteral(":/icons/icons/Folders-Downloads-icon.png");

const QStringList &schemeTexts()
{
    static const QStringList schemes = {QStringLiteral("http://"), QStringLiteral("ftp://"),
                                        QStringLiteral("https://")};
    return schemes;
}

// Matches anywhere in the text, not only at its start.
bool containsScheme(const QString &text)
{
    for (const QString &scheme : schemeTexts()) {
        if (text.contains(scheme))
            return true;
    }
    return false;
}

// Decodes %XX escapes of the text's UTF-8 form, e.g. "a%20b" becomes "a b".
QString percentDecoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

startDownload::startDownload(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::startDownload)
{
    ui->setupUi(this);
    // With a fixed size constraint the window follows its layout, so showing or hiding the
    // advanced part resizes it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    ui->errorLabel->hide();
    ui->advanced->hide();
    // Fits the window to its visible part before it is centred.
    adjustSize();
    // Opening the advanced part makes it taller: it stays on a small screen.
    auto *frameFit = new FrameFit(this, Qt::Orientations(), FrameFit::OnEveryResize);
    frameFit->centreOnScreen();
    connect(ui->moreButton, &QToolButton::toggled, ui->advanced, &QWidget::setVisible);
    // The mirror dialog's signal puts its first mirror into the address line.
    connect(&mirrorDialog, &AddMirrorDialog::updateUrl, this, &startDownload::updateUrl);
}

startDownload::~startDownload()
{
    delete ui;
}

void startDownload::setCategories(const CategoryRule &rule)
{
    categories = rule;
}

void startDownload::setParam(QString link, QString dir, QString name, int segIndex,
                             QString sizeText, DownloadParameters *parameters)
{
    downParm = parameters;
    ui->iconLabel->setPixmap(QPixmap(downloadsPicture));

    // An empty link falls back to the clipboard. That gives an address only when the text holds a
    // scheme and no scheme occurs twice.
    if (link.isEmpty())
        link = clipboardUrl();
    if (link == noMonitorMarker)
        link.clear();

    ui->lineEdit->setText(link);
    ui->lineEdit_2->setText(dir);
    // Index 0 or an index past the list leaves the segment choice as it stood.
    if (segIndex > 0 && segIndex < ui->totalSegments->count())
        ui->totalSegments->setCurrentIndex(segIndex);

    fileName = name;
    // A derived name only picks the icon and leaves the name box empty, so confirm derives the
    // name again from the final URL. A given name goes into the box.
    if (!link.isEmpty()) {
        const bool derived = fileName == findNameMarker;
        showFileIcon(derived ? generateFileName(link) : fileName);
        if (!derived)
            ui->fnameBox->setText(fileName);
    }

    if (!sizeText.isEmpty())
        ui->size->setText(sizeText);

    // Without parameters the advanced fields keep what clearForm left them.
    if (downParm) {
        ui->checksum->setText(downParm->checksum);
        ui->referrer->setText(downParm->referrer);
        ui->userAgent->setText(downParm->userAgent);
        ui->cookieFile->setText(downParm->cookieFile);
        ui->cookieString->setText(downParm->cookieString);
        ui->postData->setText(downParm->postData);
    }
}

void startDownload::setParam(QString link, QString dir, QString name, int segIndex,
                             QString sizeText)
{
    setParam(link, dir, name, segIndex, sizeText, nullptr);
}

void startDownload::updateUrl()
{
    // Only the first mirror becomes the address; the list itself is left whole.
    if (!mirrorDialog.mirrors.isEmpty())
        ui->lineEdit->setText(mirrorDialog.mirrors.first());
}

QString startDownload::find_category(QString name)
{
    return categories.categoryForFile(name);
}

QString startDownload::generateFileName(QString link)
{
    QString name = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    // Twice, so that an escape that was itself escaped comes out plain.
    name = percentDecoded(percentDecoded(name));

    // The cut comes after decoding, so an escaped "%3F" in the name also ends it.
    const int query = name.indexOf(QLatin1Char('?'));
    if (query >= 0)
        name.truncate(query);
    return SafeFileName::fromText(name);
}

void startDownload::clearForm()
{
    ui->lineEdit->clear();
    ui->fnameBox->clear();
    ui->size->clear();
    ui->errorLabel->clear();
    ui->errorLabel->hide();
    ui->referrer->clear();
    ui->checksum->clear();
    ui->cookieFile->clear();
    ui->cookieString->clear();
    ui->userAgent->clear();
    ui->postData->clear();
    ui->maxSpeed->setValue(0);
    ui->remDefDownDir->setChecked(false);
    mirrorDialog.mirrors.clear();
    // Unchecking also hides the advanced part through the toggled connection.
    ui->moreButton->setChecked(false);
}

void startDownload::on_ok_clicked()
{
    confirm(false);
}

void startDownload::on_queue_clicked()
{
    confirm(true);
}

// Records the rejection both in accepted and in the dialog result before close runs closeEvent.
void startDownload::on_cancel_clicked()
{
    clearForm();
    accepted = false;
    setResult(QDialog::Rejected);
    close();
}

void startDownload::on_toolButton_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), QDir::homePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled chooser must not wipe the folder the user already had.
    if (!chosen.isEmpty())
        ui->lineEdit_2->setText(chosen);
}

void startDownload::on_cookieFileButton_clicked()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::homePath());
    if (!chosen.isEmpty())
        ui->cookieFile->setText(chosen);
}

void startDownload::on_addMirrorUrls_clicked()
{
    mirrorDialog.show();
}

// Any close, including the title-bar button, empties the form. After confirm or cancel it is
// already empty.
void startDownload::closeEvent(QCloseEvent *event)
{
    clearForm();
    event->accept();
}

void startDownload::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->lineEdit->setFocus(Qt::OtherFocusReason);
}

void startDownload::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Emitted after the base handler on every hide, whatever caused it.
    emit hidden();
}

void startDownload::confirm(bool queue)
{
    url = ui->lineEdit->text();
    QString dir = ui->lineEdit_2->text();
    // A new folder is created before the check below, so a typed path that did not exist passes if
    // mkpath succeeds.
    if (!dir.isEmpty() && !QFileInfo::exists(dir))
        QDir().mkpath(dir);

    if (!containsScheme(url)) {
        showError(tr("Invalid URL!"));
        return;
    }
    const QFileInfo target(dir);
    if (!target.exists() || !target.isWritable() || !target.isDir()) {
        showError(tr("Invalid Destination or you don't have write permissions for the "
                     "current destination!"));
        return;
    }

    // The name box wins over any given or derived name. FIND_NAME with an empty box gives
    // generateFileName(url). safeFileName then strips folder parts.
    if (fileName == findNameMarker)
        fileName = generateFileName(url);
    if (!ui->fnameBox->text().isEmpty())
        fileName = ui->fnameBox->text();
    fileName = safeFileName(fileName, url);

    // Category subfolders apply only to the default folder, or to one being remembered as the
    // default, and never with allSameDir. Example: default "/home/u/Downloads" and "clip.mp4" give
    // "/home/u/Downloads/Videos" when mp4 is in the videos list.
    if ((dir == defaultDownDir || ui->remDefDownDir->isChecked()) && !allSameDir) {
        if (ui->remDefDownDir->isChecked()) {
            defaultDownDir = dir;
            saveDefaultDir = true;
        }
        dir = dir + QDir::separator() + find_category(fileName);
        // A queued download gets its folder when it actually starts.
        if (!queue)
            SafeFileOpen::makeFolders(dir);
    }

    if (downParm) {
        downParm->checksum = ui->checksum->text().trimmed();
        downParm->referrer = ui->referrer->text().trimmed();
        downParm->userAgent = ui->userAgent->text();
        downParm->cookieFile = ui->cookieFile->text();
        downParm->cookieString = ui->cookieString->text();
        downParm->postData = ui->postData->text();
        downParm->maxSpeed = ui->maxSpeed->value();
        downParm->checksumType = ui->chooseChecksum->currentIndex();
        // Mirrors go into the parameters only on Start. On Queue the list is emptied by clearForm
        // below without being handed over.
        if (!queue) {
            downParm->mirrors = mirrorDialog.mirrors;
            mirrorDialog.mirrors.clear();
        }
    }

    // Set only once the download is valid, so a rejected Queue cannot turn a
    // later Start into a queued download.
    queued = queue;
    // The segment count is the chosen item's text as a number; text that is not a number gives 0.
    emit startDownloading(ui->lineEdit->text(), dir, fileName,
                          ui->totalSegments->currentText().toInt());
    // The window reads the flag while it handles the signal; a start it turned
    // down must not make its next start, from anywhere, a queued one.
    queued = false;

    clearForm();
    accepted = true;
    setResult(QDialog::Accepted);
    close();
}

QString startDownload::clipboardUrl() const
{
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (!containsScheme(text))
        return QString();
    // Several links of one kind: the clipboard holds a list, not a download.
    for (const QString &scheme : schemeTexts()) {
        if (text.count(scheme) > 1)
            return QString();
    }
    return text;
}

void startDownload::showFileIcon(const QString &name)
{
    // Looked up by suffix alone: no file is created, read or removed for it.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    // Uses the theme icon first, then the theme's generic icon, then the provider's plain file
    // icon. If all are null, the label keeps the downloads picture set in setParam.
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileIconProvider::File);
    if (!icon.isNull())
        ui->iconLabel->setPixmap(icon.pixmap(60, 60));
}

void startDownload::showError(const QString &message)
{
    ui->errorLabel->setText(message);
    ui->errorLabel->show();
}

// Example: "../../etc/x.conf" keeps only "x.conf". A name ending in "/" leaves an empty base,
// which SafeFileName receives together with the URL-derived name as its fallback.
QString startDownload::safeFileName(const QString &name, const QString &urlText)
{
    // A name handed over by a browser may carry folder parts; the file must
    // stay inside the chosen folder.
    const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return SafeFileName::fromText(base, generateFileName(urlText));
}
