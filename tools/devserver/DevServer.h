#pragma once
// The development backend: one HTTP server on 127.0.0.1 carrying every backend service the
// game calls, each under its own path. Loopback only, no TLS: it is for development runs and
// tests on one machine, never for a network.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "tools/devserver/DevServerOptions.h"

namespace DevServer {

class KeepAliveServer;

// A connection carries requests one after another: it waits this long for the next one (a
// stop ends the wait at once), and closes after this many.
inline constexpr std::chrono::milliseconds ConnectionIdleTimeout{2000};
inline constexpr std::size_t ConnectionMaxRequests = 100;

class DevServer {
public:
    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Reads the services' settings and registers them; false with a reason on failure.
    bool Configure(const DevServerOptions& options, std::string& error);
    // Binds 127.0.0.1 on the port (0: a free one); the bound port, or -1.
    int Bind(int port);
    // Serves until Stop; call after Bind.
    void Serve();
    // Safe from another thread.
    void Stop();

private:
    std::unique_ptr<KeepAliveServer> server_;
};

}  // namespace DevServer
