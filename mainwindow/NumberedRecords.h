#ifndef NUMBEREDRECORDS_H
#define NUMBEREDRECORDS_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QString>
#include <QStringList>

class QSettings;

// The records of a store that keeps each one as keys "<index><field>" next
// to a count key (the current list and the history). The count is a hint,
// not the truth: a store whose count was lost or cut still gives every
// record whose fields are all there.
class NumberedRecords
{
public:
    NumberedRecords(const QSettings &store, const QString &countKey, const QStringList &requiredFields);
    // The fields found per index, and the count as stored (invalid when missing).
    NumberedRecords(const QHash<int, QSet<QString>> &found, const QVariant &count, const QStringList &requiredFields);

    // "12fname" gives 12 and "fname"; false for a key without both parts.
    static bool splitKey(const QString &key, int &index, QString &field);

    // Ascending: every index below a readable count, and every other index
    // that has all the required fields.
    QList<int> indices() const;
    // The count is missing, unreadable or disagrees with the records found,
    // or a record lacks a field: the file is worth keeping aside before it
    // is written again.
    bool damaged() const;

private:
    void init(const QHash<int, QSet<QString>> &found, const QVariant &count, const QStringList &requiredFields);

    QList<int> m_indices;
    bool m_damaged = false;
};

#endif
