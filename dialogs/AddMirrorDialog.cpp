#include "AddMirrorDialog.h"
#include "ButtonWords.h"
#include "DialogPlacement.h"
#include "ui_AddMirrorDialog.h"


AddMirrorDialog::AddMirrorDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AddMirrorDialog)
{
    ui->setupUi(this);
    ButtonWords::apply(ui->buttonBox);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    DialogPlacement::fixAndCentre(this);
}

AddMirrorDialog::~AddMirrorDialog()
{
    delete ui;
}

void AddMirrorDialog::on_buttonBox_accepted()
{
    // Trim before dropping empty and repeated lines, so that a line of blanks
    // or a link with a stray blank never becomes a separate mirror.
    QStringList links;
    const QStringList lines = ui->plainTextEdit->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString link = line.trimmed();
        if (!link.isEmpty() && !links.contains(link))
            links.append(link);
    }
    mirrors = links;
    ui->plainTextEdit->clear();
    emit updateUrl();
    close();
}

void AddMirrorDialog::on_buttonBox_rejected()
{
    ui->plainTextEdit->clear();
    close();
}
