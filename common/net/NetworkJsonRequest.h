#pragma once
// A request whose answer is the JSON envelope RequestResult<T>. It succeeds when the
// envelope reads, its "error_code" is not above 0, its "response" is present and it carries
// no error text.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "common/net/NetworkRequest.h"
#include "common/net/RequestResult.h"
#include "common/utils/ErrorCodes.h"
#include "platform/json/JsonError.h"

namespace ZazeZode::Common::Utils {

template <class T>
class NetworkJsonRequest : public NetworkRequest {
public:
    using NetworkRequest::NetworkRequest;

    // The envelope of the last answer read; null before one arrived.
    const std::shared_ptr<RequestResult<T>>& Result() const { return result_; }

    // Start, giving the envelope's payload on success and the same code and message on
    // failure.
    Platform::Task<AsyncResult<T>> StartWithResult(Platform::CancellationToken token = {}) {
        const AsyncResult<> outcome = co_await Start(std::move(token));
        if (!outcome.Success()) co_return AsyncResult<T>(outcome);
        co_return AsyncResult<T>(*result_->Answer());
    }

protected:
    AsyncResult<> ValidateResult(const Platform::WebResponse& webRequest) override {
        result_ = std::make_shared<RequestResult<T>>();
        const std::string answer = AnswerText(webRequest);
        try {
            result_->Deserialize(answer);
        } catch (const Platform::JsonError& error) {
            return AsyncResult<>(ErrorCodes::JsonDeserialization,
                                 "JSON Deserialization Error\nURL: " + URL() + "\nBody: " + answer +
                                     "\nError: " + error.what());
        }
        if (result_->ErrorCode() <= 0 && result_->Answer().has_value() &&
            result_->ErrorMessage().empty()) {
            return {};
        }
        return AsyncResult<>(
            result_->ErrorCode(),
            fmt::format("Web Request Error: {};\nResult: {};\nURL: {};\nBody: {};\nAnswer: {}",
                        webRequest.Error, Platform::ToString(webRequest.Result), URL(),
                        RedactedBody(), answer));
    }

private:
    std::shared_ptr<RequestResult<T>> result_;
};

}  // namespace ZazeZode::Common::Utils
