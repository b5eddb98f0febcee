#ifndef CUSTOMQUEUE_H
#define CUSTOMQUEUE_H

#include <QObject>
#include <QStringList>

// An older record of the custom queue, kept in the small store "CQ_History".
// It is loaded when built and otherwise left as found on disk.
class CustomQueue : public QObject
{
    Q_OBJECT
public:
    explicit CustomQueue(QObject *parent = nullptr);
    ~CustomQueue() override;

    void load();
    void save();
    void clearAll();

    QStringList fname1;
    QStringList durl;
    QStringList flocation1;
    QStringList tsegs;
};

#endif
