#include "tools/devserver/KeepAliveServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "tools/devserver/DevServer.h"

namespace DevServer {

namespace {

int Milliseconds(time_t seconds, time_t microseconds) {
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

// Waits for one of the events on each descriptor; the poll's answer (0 on time-out).
int Poll(pollfd* fds, nfds_t count, int timeoutMs) {
    for (;;) {
        const int ready = ::poll(fds, count, timeoutMs);
        if (ready >= 0 || errno != EINTR) return ready;
    }
}

void Address(int sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int got = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        if (::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size())) ip = text.data();
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        if (::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size())) ip = text.data();
        port = ntohs(v6.sin6_port);
    }
}

// One connection's bytes, read through a buffer: the request parser asks for a byte at a time.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int sock, int readTimeoutMs, int writeTimeoutMs)
        : sock_(sock), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {}

    bool is_readable() const override { return Buffered() > 0 || Wait(POLLIN, readTimeoutMs_); }
    bool is_writable() const override { return Wait(POLLOUT, writeTimeoutMs_); }

    ssize_t read(char* ptr, size_t size) override {
        if (Buffered() == 0) {
            if (!Wait(POLLIN, readTimeoutMs_)) return -1;
            const ssize_t got = Receive(buffer_.data(), buffer_.size());
            if (got <= 0) return got;
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, Buffered());
        std::memcpy(ptr, buffer_.data() + begin_, taken);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!Wait(POLLOUT, writeTimeoutMs_)) return -1;
        for (;;) {
            const ssize_t sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
            if (sent >= 0 || errno != EINTR) return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(sock_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(sock_, false, ip, port);
    }
    socket_t socket() const override { return sock_; }

    // Bytes of the next request that came with the last one.
    std::size_t Buffered() const { return end_ - begin_; }

private:
    bool Wait(short events, int timeoutMs) const {
        pollfd fd{sock_, events, 0};
        return Poll(&fd, 1, timeoutMs) > 0;
    }
    ssize_t Receive(char* into, std::size_t size) const {
        for (;;) {
            const ssize_t got = ::recv(sock_, into, size, 0);
            if (got >= 0 || errno != EINTR) return got;
        }
    }

    int sock_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

KeepAliveServer::KeepAliveServer() : stopEvent_(::eventfd(0, EFD_CLOEXEC)) {
    if (stopEvent_ < 0) throw std::runtime_error("the development backend cannot make its stop");
}

KeepAliveServer::~KeepAliveServer() {
    ::close(stopEvent_);
}

void KeepAliveServer::StopServing() {
    stopping_ = true;
    const std::uint64_t one = 1;
    // The counter stays above zero: every wait from now on ends at once.
    [[maybe_unused]] const ssize_t written = ::write(stopEvent_, &one, sizeof(one));
    stop();
}

bool KeepAliveServer::process_and_close_socket(socket_t sock) {
    // An answer goes out in a few writes; on a connection that carries on, waiting to send
    // the last of them until the client acknowledges the first would stall every answer.
    const int noDelay = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    ConnectionStream stream(sock, Milliseconds(read_timeout_sec_, read_timeout_usec_),
                            Milliseconds(write_timeout_sec_, write_timeout_usec_));
    bool served = false;
    for (std::size_t count = 0; count < ConnectionMaxRequests && !stopping_; ++count) {
        if (stream.Buffered() == 0) {
            std::array<pollfd, 2> fds{{{sock, POLLIN, 0}, {stopEvent_, POLLIN, 0}}};
            const int ready =
                Poll(fds.data(), fds.size(), static_cast<int>(ConnectionIdleTimeout.count()));
            if (ready <= 0 || fds[1].revents != 0) break;
        }
        const bool last = count + 1 == ConnectionMaxRequests || stopping_;
        bool closed = false;
        served = process_request(stream, last, closed, nullptr);
        if (!served || closed) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace DevServer
