/*
 * Checks the compiled translation catalogues against the texts the build extracted for
 * translation. initTestCase parses the extracted .ts file once into Message records, and every
 * data-driven slot then loads one catalogue per row through Translations::cataloguePath and
 * queries it with QTranslator. The first test walks every extracted message for missing
 * translations, lost placeholders and clashing words. The other two probe chosen source texts by
 * context and disambiguation comment, and some rows also pin exact expected words. Each row is
 * named by Translations::catalogueFile, so a failure names the catalogue file.
 */
#include "mainwindow/Translations.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One extracted text, keyed the way QTranslator looks it up: context, source and disambiguation
// comment, with numerus set for texts that have plural forms.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
};

// Every text the sources and forms mark for translation today, as the build
// extracted it (so a catalogue that missed an update fails too).
QVector<Message> extractedMessages()
{
    QVector<Message> messages;
    QFile file(QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR"))
               + QStringLiteral("/tests/mainwindow/pseudo-extracted.ts"));
    // An unreadable file yields an empty vector, and initTestCase then fails its size check, so no
    // catalogue passes against zero texts.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        // Only start tags drive the parse; text, end tags and other tokens are skipped.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        // Each <name> start tag sets the context that every message read after it carries, until
        // the next <name>.
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            // A new <message> resets source and comment, so a message without a comment never
            // inherits the previous message's comment.
            message = Message{context, QString(), QString(),
                              reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The <translation> tag closes the record: its text is skipped because only the
            // compiled catalogue is tested, and the message is appended here. A source or comment
            // that came after the translation would therefore be lost.
            reader.skipCurrentElement();
            messages << message;
        }
    }
    return messages;
}

QSet<QString> placeholders(const QString &text)
{
    // Matches numbered markers and %n. "\d+" is greedy, so "%10" is read as "%10", not "%1"
    // followed by "0".
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    // A set, so order and repeats do not matter: "%1 of %2 (%1)" gives {"%1", "%2"}.
    QSet<QString> found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

} // namespace

// Each of the seventeen compiled-in catalogues translates every text of
// every context, keeps the placeholders, and keeps apart the words the window
// compares as translated texts.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueTranslatesEveryContext_data();
    void catalogueTranslatesEveryContext();
    void wordsTranslatedByTheirRole_data();
    void wordsTranslatedByTheirRole();
    void rowStatusesAndExitQuestion_data();
    void rowStatusesAndExitQuestion();

private:
    // Filled once in initTestCase and only read afterwards by every row of every slot.
    QVector<Message> messages;
};

void TestCatalogues::initTestCase()
{
    messages = extractedMessages();
    // A floor on the count catches an empty or truncated extraction, which would otherwise let
    // every catalogue pass.
    QVERIFY2(messages.size() > 100, "the build's text extraction is missing");
}

void TestCatalogues::catalogueTranslatesEveryContext_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = {
        QStringLiteral("العربية"),  QStringLiteral("简体中文"),    QStringLiteral("Italiano"),
        QStringLiteral("Czech"),    QStringLiteral("Français"), QStringLiteral("Português Brasileiro"),
        QStringLiteral("বাংলা"),    QStringLiteral("Español"),  QStringLiteral("فارسی"),
        QStringLiteral("Türkçe"),   QStringLiteral("Polski"),   QStringLiteral("Русский"),
        QStringLiteral("Deutsch"),  QStringLiteral("Nederlands"), QStringLiteral("Кыргызча"),
        QStringLiteral("Indonesian"), QStringLiteral("Ukranian")};
    for (const QString &language : languages)
        QTest::newRow(qPrintable(Translations::catalogueFile(language))) << language;
}

void TestCatalogues::catalogueTranslatesEveryContext()
{
    QFETCH(QString, language);
    QTranslator translator;
    // A row fails at once if its catalogue cannot be found or loaded.
    QVERIFY(translator.load(Translations::cataloguePath(language)));

    QMap<QString, int> missing;
    QStringList examples;
    QStringList brokenPlaceholders;
    for (const Message &message : qAsConst(messages)) {
        // QTranslator::translate takes C strings, so the UTF-8 arrays are kept alive in locals for
        // the duration of the call.
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        // Plural texts are probed with n = 1, 2 and 5 so that each plural form the catalogue holds
        // gets asked for. Other texts use -1, which asks for no number.
        for (int n : message.numerus ? QVector<int>{1, 2, 5} : QVector<int>{-1}) {
            // An empty comment is passed as nullptr, so the lookup matches the message that has no
            // disambiguation.
            const QString translation = translator.translate(context.constData(), source.constData(),
                                                             comment.isEmpty() ? nullptr : comment.constData(), n);
            // An empty result means the catalogue has no entry. The break counts a plural text
            // once, not once for each n, and skips its placeholder check.
            if (translation.isEmpty()) {
                ++missing[message.context];
                // Only the first five misses are quoted, which keeps the failure message short.
                if (examples.size() < 5)
                    examples << message.context + QStringLiteral(": ") + message.source;
                break;
            }
            // Only markers lost in the translation fail. For the source "%1 of %2" and the
            // translation "%2", the difference is {"%1"}, so the text is reported. A marker that
            // appears only in the translation is not flagged.
            if (!placeholders(message.source).subtract(placeholders(translation)).isEmpty())
                brokenPlaceholders << message.context + QStringLiteral(": ") + message.source;
        }
    }
    // Builds one "context count" entry per context; QMap keeps them in sorted context order.
    QStringList counts;
    for (auto it = missing.cbegin(); it != missing.cend(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    // Missing texts are reported before broken placeholders, so a catalogue with gaps fails on the
    // gaps first.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("untranslated per context: ") + counts.join(QStringLiteral(", "))
                                           + QStringLiteral("; for example ") + examples.join(QStringLiteral(" | "))));
    QVERIFY2(brokenPlaceholders.isEmpty(), qPrintable(brokenPlaceholders.join(QStringLiteral(" | "))));

    // The window tells these apart by their translated texts: the category
    // tree's nodes, the Resume All entries and the Move entries.
    const QVector<QStringList> groups = {
        {QStringLiteral("All Downloads"), QStringLiteral("Completed"), QStringLiteral("Running"),
         QStringLiteral("Paused"), QStringLiteral("Failed"), QStringLiteral("Cancelled"), QStringLiteral("Finished"),
         QStringLiteral("Compressed"), QStringLiteral("Applications"), QStringLiteral("Documents"),
         QStringLiteral("Videos"), QStringLiteral("Audio"), QStringLiteral("Images"), QStringLiteral("Others")},
        {QStringLiteral("All Downloads"), QStringLiteral("Paused"), QStringLiteral("Failed"),
         QStringLiteral("Cancelled"), QStringLiteral("Queued")},
        {QStringLiteral("Top"), QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")}};
    // Uniqueness is checked within each group only; "All Downloads" sits in two groups and may
    // share nothing with the other words of either.
    for (const QStringList &group : groups) {
        QSet<QString> shown;
        for (const QString &word : group)
            shown << translator.translate("kestRune", word.toUtf8().constData());
        // If any two words of a group translate alike, the set has fewer members than the group.
        QVERIFY2(shown.size() == group.size(),
                 qPrintable(QStringLiteral("two of these share a translation: ") + group.join(QStringLiteral(", "))));
    }
}

void TestCatalogues::wordsTranslatedByTheirRole_data()
{
    QTest::addColumn<QString>("language");
    // Expected where a catalogue once had it wrong; empty means any text.
    QTest::addColumn<QString>("queueTab");
    QTest::addColumn<QString>("queueButton");
    const QStringList languages = {
        QStringLiteral("العربية"),  QStringLiteral("Italiano"), QStringLiteral("Czech"),
        QStringLiteral("Français"), QStringLiteral("Português Brasileiro"), QStringLiteral("বাংলা"),
        QStringLiteral("فارسی"),    QStringLiteral("Türkçe"),   QStringLiteral("Polski"),
        QStringLiteral("Deutsch"),  QStringLiteral("Nederlands"), QStringLiteral("Кыргызча"),
        QStringLiteral("Indonesian")};
    // These rows pass empty expected words, so they only check that the two roles are translated
    // and differ.
    for (const QString &language : languages)
        QTest::newRow(qPrintable(Translations::catalogueFile(language))) << language << QString() << QString();
    QTest::newRow("kestrune-RU.qm") << QStringLiteral("Русский") << QStringLiteral("Очередь") << QStringLiteral("В очередь");
    QTest::newRow("kestrune-UA.qm") << QStringLiteral("Ukranian") << QStringLiteral("Черга") << QStringLiteral("У чергу");
    QTest::newRow("kestrune-ZH_CN.qm") << QStringLiteral("简体中文") << QStringLiteral("队列") << QStringLiteral("加入队列");
    QTest::newRow("kestrune-SP.qm") << QStringLiteral("Español") << QStringLiteral("Cola") << QStringLiteral("Poner en cola");
}

// "Queue" names the preferences' tab (a noun) and the dialogs' buttons that
// put a download in line (a verb); each is translated for its own role.
void TestCatalogues::wordsTranslatedByTheirRole()
{
    QFETCH(QString, language);
    QFETCH(QString, queueTab);
    QFETCH(QString, queueButton);
    QTranslator translator;
    QVERIFY(translator.load(Translations::cataloguePath(language)));

    // The disambiguation comments must match the extracted ones character for character; otherwise
    // the lookup misses, returns empty, and the non-empty check below fails.
    const QString tab = translator.translate("Setting", "Queue", "noun: the tab that lists the download queue");
    const QString button = translator.translate("startDownload", "Queue",
                                                "verb: put the download in the queue instead of starting it");
    const QString batchButton = translator.translate("BatchDownload", "Queue",
                                                     "verb: put the downloads in the queue instead of starting them");
    QVERIFY(!tab.isEmpty() && !button.isEmpty());
    // Both dialogs' verb texts must come out the same, so one download and a batch read alike.
    QCOMPARE(batchButton, button);
    // The noun and the verb must differ; on failure the tab's text is printed.
    QVERIFY2(tab != button, qPrintable(tab));
    if (!queueTab.isEmpty()) {
        QCOMPARE(tab, queueTab);
        QCOMPARE(button, queueButton);
    }
    // A command is not its result: the Cancel action beside the Cancelled node.
    const char *const commandsAndResults[][2] = {{"Cancel", "Cancelled"}, {"Pause", "Paused"}};
    for (const auto &pair : commandsAndResults)
        QVERIFY2(translator.translate("kestRune", pair[0]) != translator.translate("kestRune", pair[1]), pair[0]);
    // The menu entry and the page are the planner, the tab is its plan.
    QVERIFY(translator.translate("Setting", "Schedule") != translator.translate("Setting", "Scheduler"));
    // In Persian the common word for a grabber means a kidnapper.
    QVERIFY(!translator.translate("kestRune", "Grabber").contains(QStringLiteral("رباینده")));
}

void TestCatalogues::rowStatusesAndExitQuestion_data()
{
    QTest::addColumn<QString>("language");
    // Expected where the node's word once stood in a row; empty means any text.
    QTest::addColumn<QString>("failedRow");
    QTest::addColumn<QString>("cancelledRow");
    const QStringList languages = {
        QStringLiteral("العربية"),  QStringLiteral("简体中文"),    QStringLiteral("Italiano"),
        QStringLiteral("Czech"),    QStringLiteral("Français"), QStringLiteral("Português Brasileiro"),
        QStringLiteral("বাংলা"),    QStringLiteral("Español"),  QStringLiteral("فارسی"),
        QStringLiteral("Türkçe"),   QStringLiteral("Polski"),   QStringLiteral("Deutsch"),
        QStringLiteral("Nederlands"), QStringLiteral("Кыргызча"), QStringLiteral("Indonesian")};
    // Rows without expected words only check that the row statuses are translated.
    for (const QString &language : languages)
        QTest::newRow(qPrintable(Translations::catalogueFile(language))) << language << QString() << QString();
    QTest::newRow("kestrune-RU.qm") << QStringLiteral("Русский") << QStringLiteral("Ошибка") << QStringLiteral("Отменено");
    QTest::newRow("kestrune-UA.qm") << QStringLiteral("Ukranian") << QStringLiteral("Помилка") << QStringLiteral("Скасовано");
}

// A row's status names one download, the tree node of the same English word
// many; the exit question is one text in the words of the Cancel All one.
void TestCatalogues::rowStatusesAndExitQuestion()
{
    QFETCH(QString, language);
    QFETCH(QString, failedRow);
    QFETCH(QString, cancelledRow);
    QTranslator translator;
    QVERIFY(translator.load(Translations::cataloguePath(language)));

    // This comment separates the row statuses from the tree node texts with the same English word,
    // which are looked up without it.
    const char *const rowRole = "status of one download in its table row";
    const QString failed = translator.translate("kestRune", "Failed", rowRole);
    const QString cancelled = translator.translate("kestRune", "Cancelled", rowRole);
    for (const QString &status : {failed, cancelled}) {
        QVERIFY(!status.isEmpty());
        // A status equal to either English word means the catalogue left it untranslated, so both
        // words are rejected for both statuses.
        QVERIFY2(status != QLatin1String("Failed") && status != QLatin1String("Cancelled"), qPrintable(status));
    }
    if (!failedRow.isEmpty()) {
        QCOMPARE(failed, failedRow);
        QCOMPARE(cancelled, cancelledRow);
    }

    const QString question =
        translator.translate("kestRune", "You have some unfinished downloads!\nAre you sure you want to exit?");
    // The translation must keep exactly one newline. The first line must equal the separately
    // translated heading, so both places read with the same words.
    const QStringList lines = question.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), translator.translate("kestRune", "You have some unfinished downloads!"));
    // An English word left in the second line shows that the question part was not translated.
    QVERIFY2(!lines.last().contains(QLatin1String("sure")), qPrintable(question));

    const QString unknown = translator.translate("DownInfoDialog", "unknown");
    // This text is looked up in its own dialog's context and must differ from the English.
    QVERIFY(!unknown.isEmpty() && unknown != QLatin1String("unknown"));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "TestCatalogues.moc"
