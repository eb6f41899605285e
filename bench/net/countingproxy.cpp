/*
 * Relays loopback TCP connections to a target port and counts the bytes each way. start() binds
 * port 0 so the system picks a free port, reads that port back for port(), and starts an acceptor
 * thread. That thread polls every 100 ms, counts each accepted connection and starts a relay
 * thread for it under m_mutex. Each relay connects to the target and copies both ways until either
 * side closes or m_stop is set, adding to the atomic totals. stop() joins the acceptor before the
 * relays, so no relay is added while they are being joined, then closes the listener; reset() only
 * zeroes the counters.
 */
#include "bench/net/countingproxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    return a;
}

// The relay adds no coalescing delay of its own.
void noDelay(int fd)
{
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

bool writeAll(int fd, const char* data, ssize_t n)
{
    while (n > 0) {
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising
        // SIGPIPE; a zero or negative result ends the relay.
        const ssize_t w = ::send(fd, data, size_t(n), MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        data += w;
        n -= w;
    }
    return true;
}

} // namespace

CountingProxy::~CountingProxy()
{
    stop();
}

bool CountingProxy::start(int targetPort)
{
    m_target = targetPort;
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    // getsockname reads back the port the system chose for port 0.
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(m_listen, 16) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return false;
    m_port = ntohs(a.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
    return true;
}

void CountingProxy::stop()
{
    m_stop = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::thread& t : m_relays)
        t.join();
    m_relays.clear();
    if (m_listen >= 0)
        ::close(m_listen);
    m_listen = -1;
}

void CountingProxy::reset()
{
    toServer = 0;
    toClient = 0;
    connections = 0;
}

void CountingProxy::acceptLoop()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            continue;
        // Counted when accepted, even if the relay later cannot reach the target.
        ++connections;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_relays.emplace_back([this, client] { relay(client); });
    }
}

void CountingProxy::relay(int client)
{
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = loopback(m_target);
    if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        ::close(client);
        if (server >= 0)
            ::close(server);
        return;
    }
    noDelay(client);
    noDelay(server);
    char buf[65536];
    bool open = true;
    while (open && !m_stop) {
        pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (::poll(p, 2, 100) <= 0)
            continue;
        for (int i = 0; i < 2 && open; ++i) {
            // A hang-up or error also leads to recv, whose zero or negative result closes both
            // sockets of this relay.
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::recv(p[i].fd, buf, sizeof buf, 0);
            if (n <= 0 || !writeAll(i == 0 ? server : client, buf, n)) {
                open = false;
                break;
            }
            (i == 0 ? toServer : toClient) += n;
        }
    }
    ::close(client);
    ::close(server);
}
