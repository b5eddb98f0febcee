#ifndef INISTOREREADER_H
#define INISTOREREADER_H

#include <QByteArray>
#include <QString>

#include <functional>

// Reads a store of plain keys in the text format QSettings writes for its INI
// files (and IniStoreWriter writes), in one pass and without building
// QSettings' own tables: a long download list loads in a fraction of the time.
// It takes only what it can read exactly as QSettings does; anything else
// (other sections, lists, typed values, odd keys) makes it give up, and the
// caller reads the store through QSettings instead.
class IniStoreReader
{
public:
    using Visitor = std::function<void(const QString &key, const QString &value)>;

    // Hands every key of the store and its text, in file order, to visit.
    // A store that does not exist is an empty one. False when the file could
    // not be read or holds what this reader does not take.
    static bool read(const QString &path, const Visitor &visit);

    // The text of a value as it stands after "key=", false when unsure.
    static bool decodeValue(const QByteArray &raw, QString *value);

private:
    static bool readLine(const QByteArray &line, bool *inGeneral, const Visitor &visit);
};

#endif
