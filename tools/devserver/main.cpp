// devserver: the game's backend services on 127.0.0.1 for development runs and tests.
// Prints "listening on 127.0.0.1:PORT" as its first line, then serves until SIGTERM or
// SIGINT.

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/DevServerOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const DevServer::DevServerOptionsResult parsed =
        DevServer::ParseDevServerOptions(args, BUNKER_CONTENT_DIR);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "devserver: %s\n%s", parsed.error.c_str(),
                     DevServer::DevServerUsage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(DevServer::DevServerUsage().c_str(), stdout);
        return 0;
    }

    // Every thread started from here on leaves the stop signals to the waiter below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DevServer::DevServer server;
    std::string error;
    if (!server.Configure(parsed.options, error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    const int port = server.Bind(parsed.options.port);
    if (port < 0) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", parsed.options.port);
        return 1;
    }
    std::printf("listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);

    // Serve can also end on its own (a socket error), so the waiter looks up now and then.
    std::atomic<bool> serving{true};
    std::thread waiter([&server, &serving, stopSignals] {
        const timespec pause{0, 100'000'000};
        while (serving) {
            if (sigtimedwait(&stopSignals, nullptr, &pause) >= 0) {
                server.Stop();
                return;
            }
        }
    });
    server.Serve();
    serving = false;
    waiter.join();
    return 0;
}
