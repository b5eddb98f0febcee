// Fills every entry of a Qt Linguist file with a pseudo-translation, so that
// a test can run the program with each text changed and see nothing depends
// on the English words. Usage: kestrune-pseudocatalogue IN.ts OUT.ts
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Marks the text on both ends; rich text stays as it is, since a mark before
// its first tag would show the markup.
QString pseudoText(const QString &source)
{
    if (source.trimmed().startsWith(QLatin1Char('<')))
        return source;
    return QStringLiteral("\u27e6") + source + QStringLiteral("\u27e7");
}

void writeTranslation(QXmlStreamWriter &out, const QString &source, bool numerus)
{
    out.writeStartElement(QStringLiteral("translation"));
    if (numerus) {
        for (int form = 0; form < 2; ++form)
            out.writeTextElement(QStringLiteral("numerusform"), pseudoText(source));
    } else {
        out.writeCharacters(pseudoText(source));
    }
    out.writeEndElement();
}

bool convert(QXmlStreamReader &in, QXmlStreamWriter &out)
{
    QString source;
    bool numerus = false;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.name() == QLatin1String("message"))
            numerus = in.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        if (in.isStartElement() && in.name() == QLatin1String("source")) {
            source = in.readElementText();
            out.writeTextElement(QStringLiteral("source"), source);
            continue;
        }
        if (in.isStartElement() && in.name() == QLatin1String("translation")) {
            in.skipCurrentElement();
            writeTranslation(out, source, numerus);
            continue;
        }
        if (in.isDTD())
            out.writeDTD(in.text().toString());
        else if (!in.isStartDocument() && !in.isEndDocument())
            out.writeCurrentToken(in);
    }
    return !in.hasError();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: kestrune-pseudocatalogue IN.ts OUT.ts\n";
        return 2;
    }
    QFile input(arguments.at(1));
    QFile output(arguments.at(2));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "cannot open " << arguments.at(1) << " or " << arguments.at(2) << "\n";
        return 1;
    }
    QXmlStreamReader in(&input);
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    if (!convert(in, out)) {
        QTextStream(stderr) << arguments.at(1) << ": " << in.errorString() << "\n";
        return 1;
    }
    out.writeEndDocument();
    return 0;
}
