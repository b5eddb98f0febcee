#ifndef NUMBEREDRECORDS_H
#define NUMBEREDRECORDS_H

#include <QList>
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

    // Ascending: every index below a readable count, and every other index
    // that has all the required fields.
    QList<int> indices() const;
    // The count is missing, unreadable or disagrees with the records found,
    // or a record lacks a field: the file is worth keeping aside before it
    // is written again.
    bool damaged() const;

private:
    QList<int> m_indices;
    bool m_damaged = false;
};

#endif
