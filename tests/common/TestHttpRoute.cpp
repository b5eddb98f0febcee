/*
 * Factory helpers that start from a default route and set one kind of answer; statusOnly also
 * switches the content type to text/html, and redirect adds a Location to a statusOnly route.
 */
#include "TestHttpRoute.h"

TestHttpRoute TestHttpRoute::content(const QByteArray &body)
{
    TestHttpRoute route;
    route.body = body;
    return route;
}

TestHttpRoute TestHttpRoute::file(const QString &path)
{
    TestHttpRoute route;
    route.filePath = path;
    return route;
}

TestHttpRoute TestHttpRoute::statusOnly(int status, const QByteArray &reason, const QByteArray &page)
{
    TestHttpRoute route;
    route.status = status;
    route.reason = reason;
    route.body = page;
    route.contentType = "text/html";
    return route;
}

TestHttpRoute TestHttpRoute::redirect(int status, const QByteArray &location)
{
    TestHttpRoute route = statusOnly(status);
    route.location = location;
    return route;
}
