/*
 * Checks the two helpers the text clients share: turning a reply body into text, and bounding a
 * request. The data rows trace how the charset is chosen, in this order: a byte-order mark beats a
 * declared charset, a declared charset (from the header or from the page's meta tag) beats
 * guessing, and an unknown or missing declaration falls back to sniffing. They also pin down zero
 * bytes and empty bodies. The last test checks the timeout and redirect settings that prepare puts
 * on a request.
 */
#include "engine/ReplyText.h"

#include <QNetworkRequest>
#include <QTest>

// The text clients' common ground: how a body becomes text and how a request
// is bounded.
class TestReplyText : public QObject
{
    Q_OBJECT

private slots:
    void bodyIsDecodedByItsCharset_data();
    void bodyIsDecodedByItsCharset();
    void requestEndsAndFollowsOnlySafeRedirects();
};

void TestReplyText::bodyIsDecodedByItsCharset_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");

    const QString cafe = QStringLiteral("caf\u00e9");
    // "\xc3\xa9" is the UTF-8 form of é, so with no content type the body is read as UTF-8.
    QTest::newRow("utf-8 without a declaration") << QByteArray("caf\xc3\xa9") << QByteArray() << cafe;
    // A lone 0xE9 is not valid UTF-8, so decoding falls back to a single-byte reading, where 0xE9
    // is é.
    QTest::newRow("latin-1 bytes that are no utf-8") << QByteArray("caf\xe9") << QByteArray("text/html") << cafe;
    // With a declared Latin-1 charset, each of the two bytes 0xC3 and 0xA9 becomes its own
    // character, giving "cafÃ©" instead of "café".
    QTest::newRow("declared latin-1 wins over valid utf-8")
        << QByteArray("caf\xc3\xa9") << QByteArray("text/html; charset=ISO-8859-1") << QStringLiteral("caf\u00c3\u00a9");
    QTest::newRow("declared, quoted and in capitals")
        << QByteArray("caf\xe9") << QByteArray("text/plain; Charset=\"windows-1252\"") << cafe;
    // The charset name is not recognised, so the body is sniffed as it would be without one; here
    // it is valid UTF-8.
    QTest::newRow("unknown charset falls back") << QByteArray("caf\xc3\xa9") << QByteArray("text/html; charset=nonsense")
                                                << cafe;
    // The header names no charset, so the meta tag's iso-8859-1 is honoured over the body's valid
    // UTF-8.
    QTest::newRow("meta tag of the page") << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                                         "charset=iso-8859-1\">caf\xc3\xa9")
                                          << QByteArray("text/html")
                                          << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                                            "charset=iso-8859-1\">caf\u00c3\u00a9");
    QTest::newRow("byte-order mark wins over a declared charset")
        << QByteArray("\xef\xbb\xbf" "caf\xc3\xa9") << QByteArray("text/html; charset=ISO-8859-1") << cafe;
    // Decoding stops at the first zero byte, so "def" is dropped.
    QTest::newRow("cut at a zero byte") << QByteArray("abc\0def", 7) << QByteArray() << QStringLiteral("abc");
    // The mark FF FE selects little-endian UTF-16, whose units carry zero bytes; these must not
    // trigger the cut above.
    QTest::newRow("utf-16 with its mark keeps its zero bytes")
        << QByteArray("\xff\xfe" "a\0b\0", 6) << QByteArray() << QStringLiteral("ab");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QString();
}

void TestReplyText::bodyIsDecodedByItsCharset()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);
    QCOMPARE(ReplyText::decoded(body, contentType), text);
}

void TestReplyText::requestEndsAndFollowsOnlySafeRedirects()
{
    QNetworkRequest request;
    // 1234 is the transfer timeout in milliseconds.
    ReplyText::prepare(request, 1234);
    QCOMPARE(request.transferTimeout(), 1234);
    // NoLessSafeRedirectPolicy follows a redirect only when it does not step down from HTTPS to
    // HTTP.
    QCOMPARE(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
             int(QNetworkRequest::NoLessSafeRedirectPolicy));
    QCOMPARE(request.maximumRedirectsAllowed(), ReplyText::mostRedirects);
}

QTEST_GUILESS_MAIN(TestReplyText)
#include "TestReplyText.moc"
