#include "BatchDownload.h"
#include "ui_BatchDownload.h"

#include "Categories.h"
#include "DialogPlacement.h"

#include <QCloseEvent>

BatchDownload::BatchDownload(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BatchDownload)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    DialogPlacement::fixAndCentre(this);
}

BatchDownload::~BatchDownload()
{
    delete ui;
}

void BatchDownload::setCategories(const Categories &categories)
{
    compressed = categories.compressed;
    apps = categories.apps;
    docs = categories.docs;
    videos = categories.videos;
    audio = categories.audio;
    images = categories.images;
}

void BatchDownload::setYoutubeLinks(QList<YoutubeUrlInfo>)
{
}

void BatchDownload::on_up_clicked()
{
}

void BatchDownload::on_down_clicked()
{
}

void BatchDownload::on_del_clicked()
{
}

void BatchDownload::on_cancel_clicked()
{
    close();
}

void BatchDownload::on_ok_clicked()
{
}

void BatchDownload::on_queue_clicked()
{
}

void BatchDownload::on_images_toggled(bool)
{
}

void BatchDownload::on_docs_toggled(bool)
{
}

void BatchDownload::on_allFiles_toggled(bool)
{
}

void BatchDownload::on_videos_toggled(bool)
{
}

void BatchDownload::on_apps_toggled(bool)
{
}

void BatchDownload::on_audio_toggled(bool)
{
}

void BatchDownload::on_compressed_toggled(bool)
{
}

void BatchDownload::on_others_toggled(bool)
{
}

void BatchDownload::setUrls(QStringList)
{
}

void BatchDownload::on_tableWidget_cellClicked(int, int)
{
}

void BatchDownload::on_lineEdit_textEdited(QString)
{
}

void BatchDownload::on_from_valueChanged(int)
{
}

void BatchDownload::on_to_valueChanged(int)
{
}

void BatchDownload::on_digits_valueChanged(int)
{
}

void BatchDownload::on_parse_clicked()
{
}

void BatchDownload::closeEvent(QCloseEvent *event)
{
    event->accept();
}
