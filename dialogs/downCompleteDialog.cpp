/*
 * Fills and shows the notice for one finished download and offers three ways out: open the file
 * with the desktop's default handler, show it in a file manager, or just close. setFields must run
 * first, because both open buttons read the path and folder it stores. Each button closes the
 * dialog after acting.
 */
#include "downCompleteDialog.h"
#include "ui_downCompleteDialog.h"

#include "FormSizePlacement.h"

#include "engine/LoginMask.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

downCompleteDialog::downCompleteDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::downCompleteDialog)
{
    ui->setupUi(this);
    // Adds to the existing flags instead of replacing them, so the notice stays above other
    // windows.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    FormSizePlacement::fixToFormAndCentre(this);
}

downCompleteDialog::~downCompleteDialog()
{
    delete ui;
}

void downCompleteDialog::setFields(QString address, QString size, QString filePath, QString folder)
{
    this->filePath = filePath;
    this->folder = folder;
    // Shown on screen, and in plain sight of anyone near it.
    ui->address->setText(LoginMask::masked(address));
    ui->size->setText(tr("File size : ") + size);
    ui->fileSavedAs->setText(filePath);
    const QIcon typeIcon = QFileIconProvider().icon(QFileInfo(filePath));
    ui->iconLabel->setPixmap(typeIcon.pixmap(48, 48));
    activateWindow();
}

// A file manager is tried only while the saved file still exists, and the first of the three paths
// found wins. When the file is gone or none of them is installed, the folder opens with the
// default handler instead.
void downCompleteDialog::openFolder(const QString &filePath, const QString &folder)
{
    // An argument list keeps a path with blanks or quotes one argument.
    if (QFile::exists(filePath)) {
        if (QFile::exists(nautilusPath)) {
            QProcess::startDetached(nautilusPath, {filePath});
            return;
        }
        if (QFile::exists(nemoPath)) {
            QProcess::startDetached(nemoPath, {filePath});
            return;
        }
        if (QFile::exists(dolphinPath)) {
            QProcess::startDetached(dolphinPath, {QStringLiteral("--select"), filePath});
            return;
        }
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void downCompleteDialog::on_open_clicked()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
    close();
}

void downCompleteDialog::on_open_folder_clicked()
{
    openFolder(filePath, folder);
    close();
}

void downCompleteDialog::on_close_clicked()
{
    close();
}
