#pragma once
// An HTTP server whose connections carry one request after another, as a client that keeps
// its connection open expects, and that ends them all at Stop: a connection waiting for its
// next request closes at once, one answering finishes that answer and closes, and none is
// served after the stop.

#include <httplib.h>

#include <atomic>

namespace DevServer {

class KeepAliveServer final : public httplib::Server {
public:
    KeepAliveServer();
    ~KeepAliveServer() override;
    KeepAliveServer(const KeepAliveServer&) = delete;
    KeepAliveServer& operator=(const KeepAliveServer&) = delete;

    // Safe from another thread; the server cannot serve again after it.
    void StopServing();

private:
    bool process_and_close_socket(socket_t sock) override;

    // Readable from the stop on, for every connection's wait.
    int stopEvent_ = -1;
    std::atomic<bool> stopping_{false};
};

}  // namespace DevServer
