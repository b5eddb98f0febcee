#ifndef INISTOREWRITER_H
#define INISTOREWRITER_H

#include <QByteArray>
#include <QString>

#include <functional>

// Writes a store of plain keys (letters and digits, no groups) in one pass, in
// the text format QSettings reads and writes for its INI files, so that the
// stores stay readable by QSettings and by earlier versions of the program.
// The text goes into a new file beside the store, which replaces the store only
// once it is whole: a failed or interrupted write leaves the earlier store as
// it was. The new file is private (0600) and never reached through a link.
class IniStoreWriter
{
public:
    explicit IniStoreWriter(const QString &path);
    ~IniStoreWriter();
    IniStoreWriter(const IniStoreWriter &) = delete;
    IniStoreWriter &operator=(const IniStoreWriter &) = delete;

    // A key of letters and digits, and its value: a text, a number or a flag.
    template <typename Value>
    void add(const QString &key, const Value &value)
    {
        if (error != 0)
            return;
        appendKey(key);
        pending += '=';
        appendValue(pending, value);
        endLine();
    }
    // The key "<index><word>" of a numbered record, without building it.
    template <typename Value>
    void add(int index, const QString &word, const Value &value)
    {
        if (error != 0)
            return;
        appendKey(index, word);
        pending += '=';
        appendValue(pending, value);
        endLine();
    }

    // Writes what was added and puts it in the store's place, and returns
    // once the new store and its name are on disk; false when any step
    // failed, with errorString() naming the cause of the first failure. A
    // folder that could not be synced leaves the new store in place, though
    // a power cut may still bring back the earlier one.
    bool commit();
    QString errorString() const;

    // Run on the writing thread with the store's path just before its file
    // is synced: a test slows the disk down or notes the thread with it.
    using SyncHook = std::function<void(const QString &path)>;
    static void setBeforeSync(const SyncHook &hook);

private:
    static void appendValue(QByteArray &out, const QString &value);
    static void appendValue(QByteArray &out, qint64 value);
    static void appendValue(QByteArray &out, int value);
    static void appendValue(QByteArray &out, bool value);
    void appendKey(const QString &key);
    void appendKey(int index, const QString &word);
    void endLine();
    bool open();
    bool flush();
    bool fail(int error);
    void discard();
    void removeLeftovers() const;

    QString path;
    QByteArray temporaryPath;
    QByteArray pending;
    int file = -1;
    int error = 0;
    bool madeFolder = false;
};

#endif
