#ifndef DOWNINFODIALOG_H
#define DOWNINFODIALOG_H

#include "engine/CurrentDownloads.h"
#include "engine/FinishedDownloads.h"

#include <QDialog>
#include <QList>

namespace Ui {
class DownInfoDialog;
}

// Shows one download of the current list or the history; OK writes the edited
// address and referrer back into the shown record. The dialog holds no pointer
// to a record: records come and go while it is open, so OK looks the record up
// again in its list and writes nothing when it is gone.
class DownInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DownInfoDialog(QWidget *parent = nullptr);
    ~DownInfoDialog() override;

    // The lists the shown records belong to; they outlive the dialog.
    void setLists(QList<CurrentDownloads> *current, QList<FinishedDownloads> *finished);
    void showCurrent(const CurrentDownloads &record);
    void showFinished(const FinishedDownloads &record);
    void resetFields();

    bool isBoundTo(const CurrentDownloads &record) const;
    bool isBoundTo(const FinishedDownloads &entry) const;
    bool isBoundToCurrent() const { return binding == Binding::Current; }
    bool isBoundToFinished() const { return binding == Binding::Finished; }

    Ui::DownInfoDialog *ui;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    enum class Binding { None, Current, Finished };

    void fillFields(const QString &name, const QString &size, const QString &location, const QString &status,
                    const QString &url, const QString &referrer);
    // The referrer to store: the record's no-referrer marker stays when the
    // field, which shows it translated, is left empty.
    QString editedReferrer(const QString &stored) const;
    CurrentDownloads *boundCurrent() const;
    FinishedDownloads *boundFinished() const;

    QList<CurrentDownloads> *currentList = nullptr;
    QList<FinishedDownloads> *finishedList = nullptr;
    Binding binding = Binding::None;
    // The download by its id; records of old lists without one by name, folder and start.
    CurrentDownloads shownCurrent;
    // A history entry has no id: it is the entry whose fields are all as shown.
    FinishedDownloads shownFinished;
};

#endif
