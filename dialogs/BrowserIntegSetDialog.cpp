/*
 * Opens each browser's extension page from its own button, starting that browser as a separate
 * process. The form's text box is made tall enough for its whole text before the window is fixed
 * to its size and centred. Enter closes the window through accept().
 */
#include "BrowserIntegSetDialog.h"
#include "ui_BrowserIntegSetDialog.h"

#include "FormSizePlacement.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <QProcess>
#include <QUrl>

const QString BrowserIntegSetDialog::firefoxExtensionPage =
    QStringLiteral("https://addons.mozilla.org/firefox/addon/kestrune-integration/");
const QString BrowserIntegSetDialog::chromeExtensionPage =
    QStringLiteral("https://chrome.google.com/webstore/detail/kestrune-integration/");
const QString BrowserIntegSetDialog::operaExtensionPage =
    QStringLiteral("https://addons.opera.com/extensions/details/kestrune-integration/");

BrowserIntegSetDialog::BrowserIntegSetDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BrowserIntegSetDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    ui->ieButton->hide();
    // The height is fitted before the window is fixed, so the fixed size already includes the
    // taller text box.
    fitTextHeight();
    FormSizePlacement::fixToFormAndCentre(this);
}

void BrowserIntegSetDialog::fitTextHeight()
{
    // Tall enough for the whole text at the form's width (whatever the font or
    // language), so no scroll bar shows for a few pixels.
    layout()->activate();
    QTextEdit *text = ui->textEdit;
    QTextDocument *document = text->document();
    document->setTextWidth(text->viewport()->width());
    // The frame width is counted twice, for the top edge and the bottom edge.
    const int needed = qCeil(document->size().height()) + 2 * text->frameWidth();
    // The box only grows and is never made shorter than its form height.
    if (needed > text->height())
        text->setMinimumHeight(needed);
}

BrowserIntegSetDialog::~BrowserIntegSetDialog()
{
    delete ui;
}

void BrowserIntegSetDialog::on_firefoxButton_clicked()
{
    // If that browser cannot be started, the page opens through the desktop's default handler
    // instead.
    if (!QProcess::startDetached(QStringLiteral("firefox"), {firefoxExtensionPage}))
        QDesktopServices::openUrl(QUrl(firefoxExtensionPage));
}

void BrowserIntegSetDialog::on_chromeButton_clicked()
{
    // Either may be the one installed, so both are tried.
    QProcess::startDetached(QStringLiteral("google-chrome"), {chromeExtensionPage});
    QProcess::startDetached(QStringLiteral("chromium-browser"), {chromeExtensionPage});
}

void BrowserIntegSetDialog::on_operaButton_clicked()
{
    QProcess::startDetached(QStringLiteral("opera"), {operaExtensionPage});
}

void BrowserIntegSetDialog::on_ieButton_clicked()
{
}

void BrowserIntegSetDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter gives an Accepted result and ends here, so the base class never gets the key.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
