/*
 * Holds many idle client connections open against a Unix socket from one worker thread. start()
 * raises the soft descriptor limit to cover every client plus a reserve and checks that the socket
 * path fits. run() then connects every client, watches all of them with epoll, replaces any client
 * that receives data or a hang-up, and retries failed connects after each wait of up to 1 ms.
 * stop() sets the flag and joins the thread, and the destructor calls it.
 */
#include "IdleSocketFlood.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {
// Descriptors this process keeps for everything but the flood.
const rlim_t reservedDescriptors = 256;
// How long a client whose connection the full queue refused waits to try again.
const int queueFullRetryMs = 1;

// Connected (or queued), else -1 and the client tries again.
int connectTo(const sockaddr_un &address)
{
    // Non-blocking, so a connect that cannot complete at once fails here instead of stalling the
    // loop for the other clients.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return -1;
    if (::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}
}

IdleSocketFlood::IdleSocketFlood(const QString &socketPath, int clients)
    : path(QFile::encodeName(socketPath))
    , clients(clients)
{
}

IdleSocketFlood::~IdleSocketFlood()
{
    stop();
}

bool IdleSocketFlood::start()
{
    rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    // For example, 10000 clients need a soft limit of 10256, which the hard limit must allow.
    const rlim_t needed = rlim_t(clients) + reservedDescriptors;
    if (limit.rlim_cur < needed) {
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < needed)
            return false;
        limit.rlim_cur = needed;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return false;
    }
    // sun_path needs room for the terminating zero, which the zeroed address in run() supplies.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(sockaddr_un::sun_path))
        return false;
    stopping = false;
    worker = std::thread(&IdleSocketFlood::run, this);
    return true;
}

void IdleSocketFlood::stop()
{
    stopping = true;
    if (worker.joinable())
        worker.join();
}

void IdleSocketFlood::run()
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int poller = ::epoll_create1(EPOLL_CLOEXEC);
    if (poller < 0)
        return;
    std::vector<int> descriptors(size_t(clients), -1);
    // Closing the old descriptor also drops it from the epoll set. A failed connect leaves -1,
    // which the sweep in the main loop retries.
    const auto reconnect = [&](int client) {
        int &descriptor = descriptors[size_t(client)];
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = connectTo(address);
        if (descriptor < 0)
            return;
        ++connectionCount;
        epoll_event watched = {};
        watched.events = EPOLLIN | EPOLLRDHUP;
        // The client index travels in the event, so each ready event maps back to its slot.
        watched.data.u32 = uint32_t(client);
        ::epoll_ctl(poller, EPOLL_CTL_ADD, descriptor, &watched);
    };
    for (int client = 0; client < clients; ++client)
        reconnect(client);
    // At most 256 events per wait; later waits report the rest.
    std::vector<epoll_event> events(256);
    while (!stopping) {
        const int ready = ::epoll_wait(poller, events.data(), int(events.size()), queueFullRetryMs);
        // Anything that comes, data or the end, means the listener let go.
        for (int i = 0; i < ready; ++i)
            reconnect(int(events[size_t(i)].data.u32));
        // Also checks stopping, so a long retry sweep does not hold up stop().
        for (int client = 0; client < clients && !stopping; ++client) {
            if (descriptors[size_t(client)] < 0)
                reconnect(client);
        }
    }
    for (int descriptor : descriptors) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    ::close(poller);
}
