#pragma once

#include <QString>

#include <atomic>
#include <thread>

// Local clients that connect to a Unix socket, never write and connect again
// as soon as they are dropped: what a listener must stay usable under. Runs
// on a thread of its own until stopped or destroyed.
class IdleSocketFlood
{
public:
    IdleSocketFlood(const QString &socketPath, int clients);
    ~IdleSocketFlood();

    // False when this process may not hold that many descriptors.
    bool start();
    void stop();
    // Connections made so far, the first ones included.
    qint64 connections() const { return connectionCount; }

private:
    void run();

    const QByteArray path;
    const int clients;
    std::thread worker;
    std::atomic<bool> stopping{false};
    std::atomic<qint64> connectionCount{0};
};
