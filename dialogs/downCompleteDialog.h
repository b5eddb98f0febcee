#ifndef DOWNCOMPLETEDIALOG_H
#define DOWNCOMPLETEDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class downCompleteDialog;
}

// The completion notice of one finished download.
class downCompleteDialog : public QDialog
{
    Q_OBJECT
public:
    explicit downCompleteDialog(QWidget *parent = nullptr);
    ~downCompleteDialog() override;

    void openFolder(const QString &filePath, const QString &folder);

    Ui::downCompleteDialog *ui;
    QString folder;
    QString filePath;
    // File managers tried in this order; members so a test can point them at stubs.
    QString nautilusPath = QStringLiteral("/usr/bin/nautilus");
    QString nemoPath = QStringLiteral("/usr/bin/nemo");
    QString dolphinPath = QStringLiteral("/usr/bin/dolphin");

public slots:
    void setFields(QString address, QString size, QString filePath, QString folder);
    void on_open_clicked();
    void on_open_folder_clicked();
    void on_close_clicked();
};

#endif
