/*
 * Runs GetYoutubeTitle against a TestHttpServer on 127.0.0.1. Each test gives /get_video_info a
 * canned body, an error status, a redirect or a throttled transfer, then calls fetchVideoInfo and
 * waits for titleFound. described() turns the list carried by that signal into lines that can be
 * compared, and the server's request log shows what was asked. init() clears that log and builds a
 * new lookup aimed at the server's port before each test. The failures tested here (404, stall,
 * oversized or unparseable answer) all end in an empty list with busy cleared.
 */
#include "dialogs/GetYoutubeTitle.h"

#include "TestHttpServer.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

// Lets QList<YoutubeUrlInfo> travel inside a QVariant, which is how QSignalSpy stores each
// titleFound argument; every value<QList<YoutubeUrlInfo>>() below depends on it.
Q_DECLARE_METATYPE(QList<YoutubeUrlInfo>)

class TestGetYoutubeTitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void replyParsing_data();
    void replyParsing();
    void lookupAsksTheServiceOnce();
    void failedLookupFreesTheNextOne();
    void stalledServiceEndsTheLookup_data();
    void stalledServiceEndsTheLookup();
    void videoIdIsEncodedInTheQuery();
    void redirectIsFollowed();
    void hostileAnswersAreBounded();

private:
    TestHttpServer server;
    // Rebuilt by init() before each test, so busy and any limit a test lowers (time-outs,
    // largestAnswer) start from the class defaults again.
    QScopedPointer<GetYoutubeTitle> lookup;
};

namespace {

// A stream map entry as "url|file name|quality|media type".
QStringList described(const QList<YoutubeUrlInfo> &formats)
{
    QStringList lines;
    for (const YoutubeUrlInfo &format : formats) {
        lines << format.url + '|' + format.fileName + '|' + format.quality + '|' + format.mimeType;
        // QVERIFY returns from the function it sits in, and that function must return void; the
        // immediately called lambda gives it one. A filled message or spare field then fails the
        // test while the loop goes on.
        [&] { QVERIFY(format.downloadMessage.isEmpty() && format.spare1.isEmpty() && format.spare2.isEmpty()); }();
    }
    return lines;
}

const QByteArray mixedReply =
    "status=ok&title=My+Great/Video&url_encoded_fmt_stream_map="
    "type=video/x-flv&quality=medium&sig=S1&url=http://v/videoplayback?id=1&itag=5&itag=5,"
    "type=audio/mp4&url=http://v/videoplayback?id=2,"
    "type=video/mp4&url=https://v/videoplayback?id=3,"
    "quality=small&type=text/plain&url=http://v/videoplayback?id=4,"
    "quality=hd720;x&type=video/webm;+codecs=vp8,+vorbis&url=http://v/videoplayback?id=5&signature=S5;rest";

} // namespace

void TestGetYoutubeTitle::initTestCase()
{
    // The server starts once for the whole run; if it cannot start, initTestCase fails and no test
    // runs.
    qRegisterMetaType<QList<YoutubeUrlInfo>>();
    QVERIFY(server.start());
}

void TestGetYoutubeTitle::init()
{
    server.clearRequests();
    lookup.reset(new GetYoutubeTitle);
    lookup->serviceHost = QStringLiteral("127.0.0.1:%1").arg(server.port());
}

void TestGetYoutubeTitle::replyParsing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");

    // Of mixedReply's five entries only the first, fourth and fifth survive: the audio/mp4 entry
    // and the https address are dropped. The first keeps its repeated itag once and turns sig=S1
    // into signature=S1. The fourth has an empty media type and suffix. The fifth cuts quality,
    // type and signature at ';'. The title My+Great/Video becomes "My GreatVideo": '+' is a blank
    // and '/' is removed.
    const QStringList mixed = {
        "http://v/videoplayback?id=1&itag=5&signature=S1|My GreatVideo.flv|medium|video/x-flv",
        "http://v/videoplayback?id=4&signature=|My GreatVideo.|small|",
        "http://v/videoplayback?id=5&signature=S5|My GreatVideo.webm|hd720|video/webm"};
    QTest::newRow("plain") << mixedReply << mixed;
    QTest::newRow("encoded once") << QUrl::toPercentEncoding(mixedReply) << mixed;
    QTest::newRow("encoded twice") << QUrl::toPercentEncoding(QUrl::toPercentEncoding(mixedReply)) << mixed;
    // One NUL byte replaces the comma before the fourth entry; nothing after it is read, so only
    // the first format remains.
    QTest::newRow("cut at a zero byte") << QByteArray(mixedReply).replace(",quality=small", QByteArray(1, '\0'))
                                        << QStringList(mixed.mid(0, 1));
    // Without a title field, the expected name comes from the body's own leading text with '/'
    // removed, plus the suffix for video/mp4.
    QTest::newRow("no title") << QByteArray("url_encoded_fmt_stream_map=type=video/mp4&url=http://v/videoplayback?a")
                              << QStringList{"http://v/videoplayback?a&signature=|url_encoded_fmt_stream_map=type=videomp4.mp4||video/mp4"};
    // A title of only dots becomes "video"; the unknown type x gives neither a suffix nor a media
    // type.
    QTest::newRow("title of dots only") << QByteArray("&title=..&url_encoded_fmt_stream_map=type=x&url=http://v/videoplayback?a")
                                        << QStringList{"http://v/videoplayback?a&signature=|video.||"};
    // The <*> marker is removed from the title while the '-' and '==' around it stay.
    QTest::newRow("marker in the title") << QByteArray("&title=a<*>-o==b&url_encoded_fmt_stream_map=type=video/mp4&url=http://v/videoplayback?a")
                                         << QStringList{"http://v/videoplayback?a&signature=|a-o==b.mp4||video/mp4"};
    const QByteArray onePlain = "&url_encoded_fmt_stream_map=type=video/mp4&url=http://v/videoplayback?a";
    QTest::newRow("utf-8 title") << "&title=Caf\xc3\xa9+Noir" + onePlain
                                 << QStringList{QString::fromUtf8("http://v/videoplayback?a&signature=|Caf\xc3\xa9 Noir.mp4||video/mp4")};
    // The lone high byte here is not valid UTF-8, yet it must come out as the same character the
    // UTF-8 row decodes to.
    QTest::newRow("latin-1 title") << "&title=Caf\xe9" + onePlain
                                   << QStringList{QString::fromUtf8("http://v/videoplayback?a&signature=|Caf\xc3\xa9.mp4||video/mp4")};
    // The literal is split so the 'e' is not read as part of the preceding hex escape. Colon, bar,
    // star, backslash and the control bytes are all dropped, leaving "abcdef".
    QTest::newRow("title with forbidden and control characters")
        << "&title=a:b|c*d\x7f\xc2\x85" "e\\f" + onePlain
        << QStringList{"http://v/videoplayback?a&signature=|abcdef.mp4||video/mp4"};
    // A marker followed by ../ in the address drops that entry, the only one, so the list is
    // empty.
    QTest::newRow("marker in the address")
        << QByteArray("&title=T&url_encoded_fmt_stream_map=type=video/mp4&url=http://v/videoplayback?a<***>../../../NAME")
        << QStringList();
    // Here '<' and '>' leave the media type but '*-d==BODY' stays in it, and the file name's
    // suffix keeps '-d==BODY'.
    QTest::newRow("option in the media type")
        << QByteArray("&title=T&url_encoded_fmt_stream_map=type=video/mp4<*>-d==BODY&url=http://v/videoplayback?a")
        << QStringList{"http://v/videoplayback?a&signature=|T.mp4-d==BODY||video/mp4*-d==BODY"};
    QTest::newRow("no stream map") << QByteArray("status=fail&reason=none") << QStringList();
    QTest::newRow("no playback address") << QByteArray("url_encoded_fmt_stream_map=type=video/mp4&url=http://v/other")
                                         << QStringList();
}

void TestGetYoutubeTitle::replyParsing()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    TestHttpRoute route = TestHttpRoute::content(body);
    route.contentType = "application/x-www-form-urlencoded";
    server.setRoute("/get_video_info", route);

    QSignalSpy found(lookup.data(), &GetYoutubeTitle::titleFound);
    lookup->fetchVideoInfo("AbCdEfGhIjK");
    // busy must already be clear once the result is out, so the next fetch would be accepted.
    QVERIFY(found.wait(10000));
    QCOMPARE(described(found.first().first().value<QList<YoutubeUrlInfo>>()), expected);
    QVERIFY(!lookup->busy);
}

void TestGetYoutubeTitle::lookupAsksTheServiceOnce()
{
    server.setRoute("/get_video_info", TestHttpRoute::content(mixedReply));
    QSignalSpy found(lookup.data(), &GetYoutubeTitle::titleFound);
    lookup->fetchVideoInfo("AbCdEfGhIjK");
    // Sent while the first lookup is still in flight, so it is turned away: one signal and one
    // request.
    lookup->fetchVideoInfo("second-id");
    QVERIFY(found.wait(10000));
    QCOMPARE(found.count(), 1);

    const QList<TestHttpRequest> requests = server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    QCOMPARE(requests.first().target, QByteArray("/get_video_info?hl=en_US&el=url&video_id=AbCdEfGhIjK"));
    // A fixed browser User-Agent string is sent, compared byte for byte.
    QCOMPARE(requests.first().header("User-Agent"),
             QByteArray("Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0"));
}

void TestGetYoutubeTitle::failedLookupFreesTheNextOne()
{
    // The one-shot 404 answers the first request; the lasting route answers the retry.
    server.setRouteOnce("/get_video_info", TestHttpRoute::statusOnly(404));
    server.setRoute("/get_video_info", TestHttpRoute::content(mixedReply));
    QSignalSpy found(lookup.data(), &GetYoutubeTitle::titleFound);
    // A receiver of the failure may ask again at once.
    connect(lookup.data(), &GetYoutubeTitle::titleFound, this, [this](QList<YoutubeUrlInfo> formats) {
        // Both objects live in the test thread, so this runs inside the titleFound emission. The
        // retry is accepted only if busy was cleared before the failure was signalled, which the
        // second count proves.
        if (formats.isEmpty())
            lookup->fetchVideoInfo("AbCdEfGhIjK");
    });
    lookup->fetchVideoInfo("AbCdEfGhIjK");
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 2, 10000);
    QVERIFY(found.at(0).first().value<QList<YoutubeUrlInfo>>().isEmpty());
    QCOMPARE(found.at(1).first().value<QList<YoutubeUrlInfo>>().size(), 3);
}

void TestGetYoutubeTitle::stalledServiceEndsTheLookup_data()
{
    QTest::addColumn<int>("freezeAfterBytes");
    QTest::addColumn<int>("bytesPerSecond");
    // Silent: the transfer time-out ends it. Dripping a byte every few hundred
    // milliseconds never lets that fire: the whole-lookup limit ends it.
    QTest::newRow("silent") << 0 << 0;
    QTest::newRow("dripping") << -1 << 4;
}

void TestGetYoutubeTitle::stalledServiceEndsTheLookup()
{
    QFETCH(int, freezeAfterBytes);
    QFETCH(int, bytesPerSecond);
    TestHttpRoute stalled = TestHttpRoute::content(mixedReply);
    stalled.freezeAfterBytes = freezeAfterBytes;
    stalled.bytesPerSecond = bytesPerSecond;
    server.setRoute("/get_video_info", stalled);
    // Each row lets only one limit fire. Silent: no byte arrives, so the 300 ms transfer time-out
    // ends it long before 60 s. Dripping: at 4 bytes per second a byte comes every 250 ms, well
    // inside the 5 s transfer time-out. The 500 ms whole-lookup limit ends it long before the few
    // hundred bytes of mixedReply are through.
    lookup->transferTimeoutMs = bytesPerSecond > 0 ? 5000 : 300;
    lookup->wholeTransferMs = bytesPerSecond > 0 ? 500 : 60000;
    QSignalSpy found(lookup.data(), &GetYoutubeTitle::titleFound);
    lookup->fetchVideoInfo("AbCdEfGhIjK");
    QVERIFY(found.wait(20000));
    QVERIFY(found.first().first().value<QList<YoutubeUrlInfo>>().isEmpty());
    QVERIFY(!lookup->busy);
}

void TestGetYoutubeTitle::videoIdIsEncodedInTheQuery()
{
    server.setRoute("/get_video_info", TestHttpRoute::content(mixedReply));
    QSignalSpy found(lookup.data(), &GetYoutubeTitle::titleFound);
    // fetchVideoInfo reports whether it took the request. '&', '=', '#' and the blank are
    // percent-encoded, so the id cannot add query fields or a fragment.
    QVERIFY(lookup->fetchVideoInfo("a&b=c#d e"));
    QVERIFY(!lookup->fetchVideoInfo("second-id"));
    QVERIFY(found.wait(10000));
    QCOMPARE(server.requests().value(0).target,
             QByteArray("/get_video_info?hl=en_US&el=url&video_id=a%26b%3Dc%23d%20e"));
}

void TestGetYoutubeTitle::redirectIsFollowed()
{
    server.setRoute("/get_video_info", TestHttpRoute::redirect(302, "/moved_info"));
    server.setRoute("/moved_info", TestHttpRoute::content(mixedReply));
    QSignalSpy found(lookup.data(), &GetYoutubeTitle::titleFound);
    lookup->fetchVideoInfo("AbCdEfGhIjK");
    QVERIFY(found.wait(10000));
    QCOMPARE(found.first().first().value<QList<YoutubeUrlInfo>>().size(), 3);
}

void TestGetYoutubeTitle::hostileAnswersAreBounded()
{
    QByteArray manyFormats = "&title=Many&url_encoded_fmt_stream_map=";
    // 5000 valid entries. Only the first mostFormats are kept, in order, starting with id=0.
    for (int i = 0; i < 5000; ++i)
        manyFormats += "type=video/mp4&url=http://v/videoplayback?id=" + QByteArray::number(i) + ',';
    server.setRoute("/get_video_info", TestHttpRoute::content(manyFormats));
    QSignalSpy found(lookup.data(), &GetYoutubeTitle::titleFound);
    lookup->fetchVideoInfo("AbCdEfGhIjK");
    QVERIFY(found.wait(10000));
    const QList<YoutubeUrlInfo> kept = found.first().first().value<QList<YoutubeUrlInfo>>();
    QCOMPARE(kept.size(), GetYoutubeTitle::mostFormats);
    QCOMPARE(kept.first().url, QString("http://v/videoplayback?id=0&signature="));

    // Larger than any real answer: refused before it is read whole.
    lookup->largestAnswer = manyFormats.size() / 2;
    found.clear();
    lookup->fetchVideoInfo("AbCdEfGhIjK");
    QVERIFY(found.wait(10000));
    QVERIFY(found.first().first().value<QList<YoutubeUrlInfo>>().isEmpty());
    QVERIFY(!lookup->busy);
}

// No widgets are used, so a QCoreApplication-based main is enough.
QTEST_GUILESS_MAIN(TestGetYoutubeTitle)
#include "TestGetYoutubeTitle.moc"
