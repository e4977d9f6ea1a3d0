#pragma once
// A local HTTP server for web tests: listens on 127.0.0.1 on a free port from construction
// to destruction, answers each path with the handler registered for it (404 otherwise),
// and records every request it got, with its form fields parsed in order. A reply may be
// delayed to test time-outs; the destructor cuts such waits short.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {
class MainLoop;
}

namespace TestSupport {

// Drives the loop frame by frame until done() holds or `limit` of wall-clock time passed,
// for work that waits on real sockets. Returns done().
bool RunLoopUntil(Platform::MainLoop& loop, const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(20));

struct LoopbackField {
    std::string Name;
    std::string Value;
    // Set for multipart parts only.
    std::string FileName;
    std::string ContentType;
    bool IsPart = false;
};

struct LoopbackRequest {
    std::string Method;
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Headers;
    // The raw body of a non-multipart request.
    std::string Body;
    std::vector<LoopbackField> Fields;

    // The first header of that name (case ignored), if any.
    std::optional<std::string> Header(std::string_view name) const;
    // The first field of that name, if any.
    const LoopbackField* Field(std::string_view name) const;
    std::vector<std::string> FieldNames() const;
};

struct LoopbackReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::chrono::milliseconds Delay{0};
};

class LoopbackServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path = "") const;

    // Answers every method on the path; a later registration replaces an earlier one.
    void On(std::string path, Handler handler);
    // Always the same answer.
    void Reply(std::string path, LoopbackReply reply);

    std::vector<LoopbackRequest> Requests() const;
    std::size_t RequestCount() const;
    // The last request received; fails the test when there was none.
    LoopbackRequest LastRequest() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace TestSupport
