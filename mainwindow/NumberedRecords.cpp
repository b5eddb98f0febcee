/*
 * Groups a settings store's keys by their leading number, then works out which indices are records
 * and whether the store looks damaged. Both constructors build a map from each index to the fields
 * seen under it and pass it, with the stored count, to init, which alone fills the indices and the
 * damaged flag.
 */
#include "NumberedRecords.h"

#include <QHash>
#include <QSet>
#include <QSettings>

#include <algorithm>

bool NumberedRecords::splitKey(const QString &key, int &index, QString &field)
{
    int digits = 0;
    while (digits < key.size() && key.at(digits).isDigit())
        ++digits;
    // Nine digits at most keeps toInt from overflowing; a key of digits only, such as "123", has
    // no field and is refused.
    if (digits == 0 || digits == key.size() || digits > 9)
        return false;
    index = key.leftRef(digits).toInt();
    field = key.mid(digits);
    return true;
}

NumberedRecords::NumberedRecords(const QSettings &store, const QString &countKey, const QStringList &requiredFields)
{
    QHash<int, QSet<QString>> found;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        int index = 0;
        QString field;
        if (splitKey(key, index, field))
            found[index].insert(field);
    }

    init(found, store.value(countKey), requiredFields);
}

NumberedRecords::NumberedRecords(const QHash<int, QSet<QString>> &found, const QVariant &count,
                                 const QStringList &requiredFields)
{
    init(found, count, requiredFields);
}

void NumberedRecords::init(const QHash<int, QSet<QString>> &found, const QVariant &storedCount,
                           const QStringList &requiredFields)
{
    bool countReadable = false;
    const int count = storedCount.toInt(&countReadable);
    // A negative count is taken as unreadable, so no index counts as below it.
    countReadable = countReadable && count >= 0;
    const QSet<QString> required(requiredFields.cbegin(), requiredFields.cend());
    bool fieldLost = false;
    for (auto record = found.cbegin(); record != found.cend(); ++record) {
        const bool counted = countReadable && record.key() < count;
        const bool whole = record.value().contains(required);
        if (counted || whole)
            m_indices << record.key();
        fieldLost = fieldLost || !whole;
    }
    // QHash yields keys in no set order, so the list is sorted here.
    std::sort(m_indices.begin(), m_indices.end());

    if (!storedCount.isValid())
        m_damaged = !found.isEmpty();
    else if (!countReadable)
        m_damaged = true;
    else
        m_damaged = fieldLost || found.size() != count
                    || std::any_of(found.keyBegin(), found.keyEnd(), [count](int index) { return index >= count; });
}

QList<int> NumberedRecords::indices() const
{
    return m_indices;
}

bool NumberedRecords::damaged() const
{
    return m_damaged;
}
