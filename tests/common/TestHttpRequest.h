#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// One request as TestHttpServer received it, for tests to assert on.
struct TestHttpRequest
{
    QByteArray method;
    QByteArray target;  // as sent, query included
    QByteArray path;    // target without the query
    QByteArray version; // "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int connection = 0; // serial number of the connection that carried it, from 1

    // Case-insensitive; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};
