#include "common/net/NetworkRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "common/net/RequestRedaction.h"
#include "platform/net/WebClient.h"

namespace ZazeZode::Common::Utils {

namespace {

bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Setting a header replaces one of the same name, as header names ignore case.
void SetHeader(Platform::WebHeaders& headers, const std::string& name, const std::string& value) {
    auto found = std::find_if(headers.begin(), headers.end(), [&name](const auto& header) {
        return SameHeaderName(header.first, name);
    });
    if (found != headers.end()) {
        found->second = value;
    } else {
        headers.emplace_back(name, value);
    }
}

}  // namespace

void NetworkRequest::AddHeader(std::string key, std::string value) {
    auto found = std::find_if(customHeaders_.begin(), customHeaders_.end(),
                              [&key](const auto& header) { return header.first == key; });
    if (found != customHeaders_.end()) {
        found->second = std::move(value);
    } else {
        customHeaders_.emplace_back(std::move(key), std::move(value));
    }
}

std::string NetworkRequest::AnswerText(const Platform::WebResponse& webRequest) {
    std::optional<std::string> text = webRequest.Text();
    return text ? std::move(*text) : std::string("Not string answer");
}

std::string NetworkRequest::RedactedBody() const {
    return RequestRedaction::Body(form_);
}

Platform::Task<AsyncResult<>> NetworkRequest::Start(Platform::CancellationToken token) {
    Platform::WebRequest request;
    request.Method = Method();
    request.Url = url_;
    request.Timeout = std::chrono::seconds(std::max<std::int32_t>(timeout_, 0));
    for (const auto& [name, value] : form_.Headers()) SetHeader(request.Headers, name, value);
    for (const auto& [name, value] : customHeaders_) SetHeader(request.Headers, name, value);
    request.Body = form_.Data();
    request.Download = GetDownloadHandler();

    const Platform::WebResponse response =
        co_await Platform::WebClient::Current().SendAsync(std::move(request), std::move(token));
    if (response.Result == Platform::WebRequestResult::Success) co_return ValidateResult(response);
    co_return AsyncResult<>(
        response.ResponseCode,
        fmt::format("Web Request Error: {};\nResult: {};\nURL: {};\nBody: {};\nHeaders:\n[ {} ];\n"
                    "Answer: {}",
                    response.Error, Platform::ToString(response.Result), url_, RedactedBody(),
                    RequestRedaction::Headers(form_), AnswerText(response)));
}

}  // namespace ZazeZode::Common::Utils
