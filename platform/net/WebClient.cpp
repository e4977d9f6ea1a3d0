#include "platform/net/WebClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/MainLoop.h"

namespace Platform {

namespace {

thread_local WebClient* currentClient = nullptr;

constexpr long maxRedirects = 10;

bool IsTokenChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
        (byte >= '0' && byte <= '9'))
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsTokenChar(c)) return false;
    }
    return true;
}

bool IsHeaderValue(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

struct Transfer {
    std::uint64_t Id = 0;
    WebRequest Request;
    WebClient::Completion Done;
    MainLoop* Loop = nullptr;

    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;
    std::vector<std::uint8_t> Data;
    std::FILE* File = nullptr;
    std::filesystem::path PartPath;
    std::string StatusLine;
    // Set by our callbacks when they stop the transfer themselves.
    std::string OwnError;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (Easy) curl_easy_cleanup(Easy);
        if (HeaderList) curl_slist_free_all(HeaderList);
        if (File) std::fclose(File);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.File) {
        if (std::fwrite(data, 1, bytes, transfer.File) != bytes) {
            transfer.OwnError =
                "Cannot write the download to " + transfer.Request.Download.Path().string();
            return 0;
        }
        return bytes;
    }
    if (transfer.Data.size() + bytes > transfer.Request.MaxAnswerBytes) {
        transfer.OwnError =
            fmt::format("The answer is larger than {} bytes", transfer.Request.MaxAnswerBytes);
        return 0;
    }
    transfer.Data.insert(transfer.Data.end(), data, data + bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    // Each answer (after a redirect or an interim 100) starts with its status line.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        transfer.StatusLine = std::string(line);
    }
    return bytes;
}

// Everything but the network: an error text when the request cannot be sent as it stands.
std::string Prepare(Transfer& transfer) {
    const WebRequest& request = transfer.Request;
    if (!IsToken(request.Method)) return "Invalid request method: " + request.Method;
    for (const auto& [name, value] : request.Headers) {
        if (!IsToken(name) || !IsHeaderValue(value)) return "Invalid request header: " + name;
    }
    for (const auto& [name, value] : request.Headers) {
        // "Name:" alone would delete the header in curl; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* extended = curl_slist_append(transfer.HeaderList, line.c_str());
        if (!extended) return "Out of memory";
        transfer.HeaderList = extended;
    }
    // Bodies go out at once, never waiting for an interim answer.
    if (curl_slist* extended = curl_slist_append(transfer.HeaderList, "Expect:")) {
        transfer.HeaderList = extended;
    }

    if (request.Download.IsFile()) {
        transfer.PartPath = request.Download.Path();
        transfer.PartPath += ".download";
        transfer.File = std::fopen(transfer.PartPath.c_str(), "wb");
        if (!transfer.File) return "Cannot create the download file " + transfer.PartPath.string();
    }

    CURL* easy = curl_easy_init();
    if (!easy) return "Cannot create a transfer";
    transfer.Easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // gzip is all the backends need; offering every coding curl knows had servers answer with
    // brotli, whose packing costs them (the local backend on this machine) far more.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.ErrorBuffer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.HeaderList);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    if (request.Timeout.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    }

    const bool hasBody = !request.Body.empty();
    if (hasBody || request.Method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.Body.size()));
        // A null pointer would make curl read the body from a callback instead.
        static const char empty[] = "";
        const void* body = hasBody ? static_cast<const void*>(request.Body.data()) : empty;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
        if (request.Method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        }
    } else if (request.Method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.Method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }
    return {};
}

}  // namespace

struct WebClient::State {
    std::mutex Mutex;
    std::vector<std::unique_ptr<Transfer>> Incoming;
    std::vector<std::uint64_t> Aborts;
    bool Stopping = false;

    CURLM* Multi = nullptr;
    std::thread Worker;
    // Shared with posted completions, which may run after the client is gone.
    std::shared_ptr<std::atomic<std::size_t>> Active =
        std::make_shared<std::atomic<std::size_t>>(0);
    std::uint64_t NextId = 1;  // main thread only

    void Run();
    void RequestAbort(std::uint64_t id);
    void Complete(std::unique_ptr<Transfer> transfer, WebResponse response);
    void Finish(std::unique_ptr<Transfer> transfer, CURLcode code);
};

void WebClient::State::Complete(std::unique_ptr<Transfer> transfer, WebResponse response) {
    MainLoop* loop = transfer->Loop;
    Completion done = std::move(transfer->Done);
    if (transfer->File) {
        std::fclose(transfer->File);
        transfer->File = nullptr;
    }
    if (!transfer->PartPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(transfer->PartPath, ignored);
    }
    transfer.reset();
    loop->Post([done = std::move(done), response = std::move(response), active = Active]() mutable {
        --*active;
        done(std::move(response));
    });
}

void WebClient::State::Finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
    WebResponse response;
    response.IsDone = true;
    response.IsFileDownload = transfer->Request.Download.IsFile();
    curl_easy_getinfo(transfer->Easy, CURLINFO_RESPONSE_CODE, &response.ResponseCode);
    if (!transfer->OwnError.empty()) {
        response.Result = WebRequestResult::DataProcessingError;
        response.Error = transfer->OwnError;
    } else if (code != CURLE_OK) {
        response.Result = WebRequestResult::ConnectionError;
        response.Error = transfer->ErrorBuffer[0] ? std::string(transfer->ErrorBuffer)
                                                  : std::string(curl_easy_strerror(code));
    } else if (response.ResponseCode >= 400) {
        response.Result = WebRequestResult::ProtocolError;
        response.Error = transfer->StatusLine.empty()
                             ? fmt::format("HTTP {}", response.ResponseCode)
                             : transfer->StatusLine;
    } else {
        response.Result = WebRequestResult::Success;
    }

    if (transfer->File) {
        const bool closed = std::fclose(transfer->File) == 0;
        transfer->File = nullptr;
        if (response.Result == WebRequestResult::Success) {
            std::error_code error;
            if (closed)
                std::filesystem::rename(transfer->PartPath, transfer->Request.Download.Path(),
                                        error);
            if (!closed || error) {
                response.Result = WebRequestResult::DataProcessingError;
                response.Error = "Cannot store the download at " +
                                 transfer->Request.Download.Path().string() +
                                 (error ? ": " + error.message() : std::string());
            } else {
                transfer->PartPath.clear();  // in place now; nothing to remove
            }
        }
    } else {
        response.Data = std::move(transfer->Data);
    }
    Complete(std::move(transfer), std::move(response));
}

void WebClient::State::Run() {
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    auto abortTransfer = [this](std::unique_ptr<Transfer> transfer) {
        curl_multi_remove_handle(Multi, transfer->Easy);
        WebResponse response;
        response.Result = WebRequestResult::ConnectionError;
        response.Error = "Request aborted";
        response.IsFileDownload = transfer->Request.Download.IsFile();
        Complete(std::move(transfer), std::move(response));
    };
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> incoming;
        std::vector<std::uint64_t> aborts;
        bool stopping = false;
        {
            std::lock_guard lock(Mutex);
            incoming.swap(Incoming);
            aborts.swap(Aborts);
            stopping = Stopping;
        }
        for (std::unique_ptr<Transfer>& transfer : incoming) {
            std::string error = Prepare(*transfer);
            if (error.empty() && curl_multi_add_handle(Multi, transfer->Easy) != CURLM_OK) {
                error = "Cannot start the transfer";
            }
            if (!error.empty()) {
                WebResponse response;
                response.Result = WebRequestResult::DataProcessingError;
                response.Error = std::move(error);
                response.IsFileDownload = transfer->Request.Download.IsFile();
                Complete(std::move(transfer), std::move(response));
                continue;
            }
            CURL* easy = transfer->Easy;
            running.emplace(easy, std::move(transfer));
        }
        for (std::uint64_t id : aborts) {
            for (auto it = running.begin(); it != running.end(); ++it) {
                if (it->second->Id != id) continue;
                std::unique_ptr<Transfer> transfer = std::move(it->second);
                running.erase(it);
                abortTransfer(std::move(transfer));
                break;
            }
        }
        if (stopping) {
            for (auto& [easy, transfer] : running) abortTransfer(std::move(transfer));
            running.clear();
            return;
        }

        int stillRunning = 0;
        curl_multi_perform(Multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message dies with the handle's removal; take what we need first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto it = running.find(easy);
            if (it == running.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(it->second);
            running.erase(it);
            curl_multi_remove_handle(Multi, easy);
            Finish(std::move(transfer), code);
        }
        curl_multi_poll(Multi, nullptr, 0, 1000, nullptr);
    }
}

WebClient::WebClient() : state_(std::make_shared<State>()) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("[WebClient] Cannot initialise libcurl");
    }
    state_->Multi = curl_multi_init();
    if (!state_->Multi) {
        curl_global_cleanup();
        throw std::runtime_error("[WebClient] Cannot create a curl multi handle");
    }
    State* state = state_.get();
    state_->Worker = std::thread([state] { state->Run(); });
}

WebClient::~WebClient() {
    {
        std::lock_guard lock(state_->Mutex);
        state_->Stopping = true;
    }
    curl_multi_wakeup(state_->Multi);
    state_->Worker.join();
    // Transfers sent after the worker's last look are still waiting here.
    std::vector<std::unique_ptr<Transfer>> left;
    {
        std::lock_guard lock(state_->Mutex);
        left.swap(state_->Incoming);
    }
    for (std::unique_ptr<Transfer>& transfer : left) {
        WebResponse response;
        response.Result = WebRequestResult::ConnectionError;
        response.Error = "Request aborted";
        response.IsFileDownload = transfer->Request.Download.IsFile();
        state_->Complete(std::move(transfer), std::move(response));
    }
    curl_multi_cleanup(state_->Multi);
    curl_global_cleanup();
    if (currentClient == this) currentClient = nullptr;
}

WebClient::Scope::Scope(WebClient& client) : previous_(currentClient) {
    currentClient = &client;
}

WebClient::Scope::~Scope() {
    currentClient = previous_;
}

WebClient& WebClient::Current() {
    if (!currentClient) throw std::logic_error("no WebClient is current on this thread");
    return *currentClient;
}

WebClient* WebClient::TryCurrent() {
    return currentClient;
}

std::uint64_t WebClient::Send(WebRequest request, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Loop = &MainLoop::Current();
    transfer->Id = state_->NextId++;
    transfer->Request = std::move(request);
    transfer->Done = std::move(done);
    const std::uint64_t id = transfer->Id;
    ++*state_->Active;
    {
        std::lock_guard lock(state_->Mutex);
        state_->Incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(state_->Multi);
    return id;
}

void WebClient::State::RequestAbort(std::uint64_t id) {
    {
        std::lock_guard lock(Mutex);
        Aborts.push_back(id);
    }
    curl_multi_wakeup(Multi);
}

void WebClient::Abort(std::uint64_t id) {
    state_->RequestAbort(id);
}

Task<WebResponse> WebClient::SendAsync(WebRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    CompletionSource<WebResponse> completion;
    const std::uint64_t id = Send(std::move(request), [completion](WebResponse response) mutable {
        completion.TrySetResult(std::move(response));
    });
    // A cancellation after the client is gone only ends the wait.
    std::weak_ptr<State> weakState = state_;
    CancellationRegistration registration = token.Register([weakState, id, completion]() mutable {
        if (std::shared_ptr<State> state = weakState.lock()) state->RequestAbort(id);
        completion.TrySetCanceled();
    });
    co_return co_await completion.GetTask();
}

std::size_t WebClient::ActiveCount() const {
    return state_->Active->load();
}

}  // namespace Platform
