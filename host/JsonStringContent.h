#ifndef JSONSTRINGCONTENT_H
#define JSONSTRINGCONTENT_H

#include <QString>

// The text of a JSON string, from what is written between its quotes.
class JsonStringContent
{
public:
    // Decodes the escapes of raw, surrogate pairs included. False for an
    // unknown escape, a malformed or unpaired \u code, or a raw control
    // character: all invalid JSON.
    static bool decode(const QString &raw, QString *text);

private:
    // The four hex digits at raw[at...]; false when they are not.
    static bool readHexCode(const QString &raw, int at, ushort *code);
    // The \u escape whose "u" is at raw[at]; moves at to its last digit.
    static bool readUnicodeEscape(const QString &raw, int &at, QString *text);
};

#endif
