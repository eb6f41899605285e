#pragma once
// A TCP pass-through on 127.0.0.1 that counts the bytes each way: the client talks to
// it as if it were the server. It sees TLS records, so its counts are bytes after TLS.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class CountingProxy
{
public:
    ~CountingProxy();
    // Listens on a free loopback port and relays each connection to targetPort.
    bool start(int targetPort);
    int port() const { return m_port; }
    // Ends the relays still open (the server's kept-alive connections) and joins them.
    void stop();
    void reset();

    std::atomic<long long> toServer{0};
    std::atomic<long long> toClient{0};
    std::atomic<int> connections{0};

private:
    void acceptLoop();
    void relay(int client);

    int m_listen = -1;
    int m_port = 0;
    int m_target = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_relays;
};
