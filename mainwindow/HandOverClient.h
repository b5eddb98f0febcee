#ifndef HANDOVERCLIENT_H
#define HANDOVERCLIENT_H

#include <QByteArray>
#include <QStringList>

#include <functional>

// The later start's side of a hand-over, on plain sockets so that it needs no
// application object: the frame (32-bit big-endian length, UTF-8 text), then
// the instance's one-byte acknowledgement once it read the text whole, then
// our confirmation. The instance acts on a text only once confirmed, so a
// start that gave up waiting has handed nothing over. An instance crowded by
// connections may instead answer "try again" to one that has not sent its
// frame whole, which then connects anew.
class HandOverClient
{
public:
    enum Result {
        Delivered,
        // Nobody of our user listens at any of the paths.
        NotReached,
        // Someone listened but did not take the text in time.
        Unanswered
    };

    static constexpr char acknowledgement = 1;
    static constexpr char confirmation = 1;
    static constexpr char tryAgain = 2;

    // Tries the socket paths in order within timeoutMs, asking socketPaths
    // anew each round: an instance records where it listens only once it
    // does. With keepTrying, a start whose instance holds the lock but does
    // not listen yet tries again until the time is up; without it, one round
    // decides.
    static Result send(const std::function<QStringList()> &socketPaths, const QString &message, int timeoutMs,
                       bool keepTrying);

    static QByteArray frame(const QString &message);
};

#endif
