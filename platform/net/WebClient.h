#pragma once
// Web requests over libcurl. One worker thread drives every transfer of the client through a
// curl multi handle; each completion is posted back to the main loop that started it, so
// callbacks and awaiters run on the main thread.
//
// Provides: any method, headers in order, a raw body, a timeout for the whole transfer,
// redirects (http and https only), compressed answers, answers to memory or to a file
// (written beside it and renamed into place on success, so a failed download never leaves a
// partial file), cancellation. TLS certificates and host names are always verified, and
// loopback addresses never go through a proxy. Leaves out: cookies, authentication schemes,
// upload streaming, HTTP caching.
//
// The program makes one client current on the main thread with WebClient::Scope, after its
// MainLoop: the client must be destroyed before the loop it posts to. Transfers still
// running when the client is destroyed are aborted and complete with ConnectionError.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebResponse.h"

namespace Platform {

class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Makes a client current for this thread while alive; restores the previous one after.
    class Scope {
    public:
        explicit Scope(WebClient& client);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WebClient* previous_;
    };

    // Throws std::logic_error when no client is current on this thread.
    static WebClient& Current();
    static WebClient* TryCurrent();

    using Completion = std::function<void(WebResponse)>;

    // Main thread, with a current MainLoop. Starts the transfer; `done` runs exactly once, on
    // the main thread at a later frame. Returns an id for Abort.
    std::uint64_t Send(WebRequest request, Completion done);
    // Stops a running transfer; its completion runs with ConnectionError and IsDone false.
    // Unknown or finished ids are ignored.
    void Abort(std::uint64_t id);

    // Send as a task. A cancelled token aborts the transfer and ends the wait with
    // OperationCanceledException.
    Task<WebResponse> SendAsync(WebRequest request, CancellationToken token = {});

    // Transfers started and not yet completed, for inspection and leak checks.
    std::size_t ActiveCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Platform
