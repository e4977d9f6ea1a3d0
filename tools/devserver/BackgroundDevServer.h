#pragma once
// The development backend served in-process on its own thread, from construction to
// destruction, for programs and tests that need one on 127.0.0.1 without a child process.

#include <stdexcept>
#include <string>
#include <thread>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/DevServerOptions.h"

namespace DevServer {

class BackgroundDevServer {
public:
    // Throws std::runtime_error when the services cannot be set up or no port is free.
    explicit BackgroundDevServer(const DevServerOptions& options) {
        std::string error;
        if (!server_.Configure(options, error)) throw std::runtime_error(error);
        port_ = server_.Bind(options.port);
        if (port_ < 0) throw std::runtime_error("the development backend cannot listen");
        thread_ = std::thread([this] { server_.Serve(); });
    }
    ~BackgroundDevServer() {
        server_.Stop();
        thread_.join();
    }
    BackgroundDevServer(const BackgroundDevServer&) = delete;
    BackgroundDevServer& operator=(const BackgroundDevServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    DevServer server_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace DevServer
