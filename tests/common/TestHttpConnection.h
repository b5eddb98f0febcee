#pragma once

#include "TestHttpRequest.h"
#include "TestHttpRoute.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

class QTcpSocket;
class TestHttpServer;

// One accepted connection of TestHttpServer: reads requests one after the
// other (keep-alive) and sends each reply as its route says, piece by piece so
// that a large body never sits in memory.
class TestHttpConnection : public QObject
{
    Q_OBJECT
public:
    TestHttpConnection(QTcpSocket *socket, TestHttpServer *server, int serial, QObject *parent);

private slots:
    void readInput();
    void sendMore();
    void sendHeaderLine();

private:
    struct ByteRange {
        qint64 first = 0;
        qint64 last = -1;
    };

    bool takeRequest(TestHttpRequest *request);
    void serve(const TestHttpRequest &request);
    void serveContent(const TestHttpRequest &request);
    // False when an If-Range names another version than the one served.
    bool validatorMatches(const TestHttpRequest &request) const;
    QByteArray routeHeaders(const QByteArray &contentType) const;
    void beginEndlessHead();
    bool authorised(const TestHttpRequest &request, const TestHttpRoute &route) const;
    void beginReply(int status, const QByteArray &reason, const QByteArray &headers,
                    qint64 bodyOffset, qint64 bodyLength, bool withBody);
    bool writePiece(qint64 size);
    void refillBudget();
    void finishReply();
    void closeWhenFlushed();
    qint64 contentSize() const;
    static bool parseRange(const QByteArray &value, qint64 size, ByteRange *range, bool *satisfiable);
    static QByteArray standardReason(int status);

    QTcpSocket *m_socket;
    TestHttpServer *m_server;
    int m_serial;
    QByteArray m_input;

    // The reply being sent.
    bool m_sending = false;
    bool m_keepAlive = true;
    bool m_withBody = true;
    bool m_halted = false; // dropped or frozen: nothing more is sent or read
    bool m_fromFile = false;
    TestHttpRoute m_route;
    QByteArray m_page;  // a body the server made up (error page, HTML page)
    QFile m_file;
    QByteArray m_head;  // headers not yet written
    qint64 m_offset = 0;
    qint64 m_remaining = 0;
    qint64 m_sent = 0;
    QByteArray m_buffer;
    QTimer m_throttleTimer;
    QTimer m_headLineTimer;
    int m_headLines = 0;
    QElapsedTimer m_throttleClock;
    double m_budget = 0;
};
