#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/async/MainLoop.h"

namespace TestSupport {

bool RunLoopUntil(Platform::MainLoop& loop, const std::function<bool()>& done,
                  std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        loop.RunFrame(0.25);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<LoopbackField> ParseUrlEncoded(std::string_view body) {
    std::vector<LoopbackField> fields;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        const std::size_t equals = pair.find('=');
        LoopbackField field;
        field.Name = FormDecode(pair.substr(0, equals));
        if (equals != std::string_view::npos) field.Value = FormDecode(pair.substr(equals + 1));
        fields.push_back(std::move(field));
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return fields;
}

}  // namespace

std::optional<std::string> LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

const LoopbackField* LoopbackRequest::Field(std::string_view name) const {
    for (const LoopbackField& field : Fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

std::vector<std::string> LoopbackRequest::FieldNames() const {
    std::vector<std::string> names;
    for (const LoopbackField& field : Fields) names.push_back(field.Name);
    return names;
}

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<LoopbackRequest> requests;

    void Serve(const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader* reader) {
        LoopbackRequest recorded;
        recorded.Method = request.method;
        recorded.Path = request.path;
        for (const auto& [name, value] : request.headers)
            recorded.Headers.emplace_back(name, value);
        if (reader && request.is_multipart_form_data()) {
            (*reader)(
                [&recorded](const httplib::MultipartFormData& part) {
                    LoopbackField field;
                    field.Name = part.name;
                    field.FileName = part.filename;
                    field.ContentType = part.content_type;
                    field.IsPart = true;
                    recorded.Fields.push_back(std::move(field));
                    return true;
                },
                [&recorded](const char* data, std::size_t length) {
                    recorded.Fields.back().Value.append(data, length);
                    return true;
                });
        } else {
            if (reader) {
                (*reader)([&recorded](const char* data, std::size_t length) {
                    recorded.Body.append(data, length);
                    return true;
                });
            } else {
                recorded.Body = request.body;
            }
            const auto type = recorded.Header("Content-Type");
            if (type && type->starts_with("application/x-www-form-urlencoded")) {
                recorded.Fields = ParseUrlEncoded(recorded.Body);
            }
        }

        Handler handler;
        {
            std::lock_guard lock(mutex);
            requests.push_back(recorded);
            auto found = handlers.find(recorded.Path);
            if (found != handlers.end()) handler = found->second;
        }
        if (!handler) {
            response.status = 404;
            response.set_content("no handler for " + recorded.Path, "text/plain");
            return;
        }
        const LoopbackReply reply = handler(recorded);
        if (reply.Delay.count() > 0) {
            std::unique_lock lock(mutex);
            stopSignal.wait_for(lock, reply.Delay, [this] { return stopping; });
        }
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType.c_str());
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    auto plain = [impl](const httplib::Request& request, httplib::Response& response) {
        impl->Serve(request, response, nullptr);
    };
    auto withBody = [impl](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
        impl->Serve(request, response, &reader);
    };
    const std::string any = ".*";
    impl->server.Get(any, plain);
    impl->server.Delete(any, plain);
    impl->server.Options(any, plain);
    impl->server.Post(any, withBody);
    impl->server.Put(any, withBody);
    impl->server.Patch(any, withBody);
    port_ = impl->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopSignal.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::On(std::string path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::Reply(std::string path, LoopbackReply reply) {
    On(std::move(path), [reply](const LoopbackRequest&) { return reply; });
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

LoopbackRequest LoopbackServer::LastRequest() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->requests.empty()) {
        ADD_FAILURE() << "the loopback server received no request";
        return {};
    }
    return impl_->requests.back();
}

}  // namespace TestSupport
