#pragma once
// The outcome of a fallible operation, returned instead of throwing across a service
// boundary. AsyncResult<> carries only the outcome; AsyncResult<T> also a payload.
// A present error code means failure, whatever its value (0 included).

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "common/utils/DisplayText.h"

namespace ZazeZode::Common::Utils {

template <class T = void>
class AsyncResult;

template <>
class AsyncResult<void> {
public:
    AsyncResult() = default;
    AsyncResult(std::optional<std::int64_t> errorCode, std::string errorMessage)
        : errorCode_(errorCode), errorMessage_(std::move(errorMessage)) {}

    static AsyncResult Failure(std::int64_t errorCode, std::string errorMessage) {
        return AsyncResult(errorCode, std::move(errorMessage));
    }

    bool Success() const { return !errorCode_.has_value(); }
    const std::optional<std::int64_t>& ErrorCode() const { return errorCode_; }
    // Empty where the operation gave no message (a success always has none).
    const std::string& ErrorMessage() const { return errorMessage_; }
    std::int64_t ErrorCodeOrDefault() const { return errorCode_.value_or(0); }

    std::string ToString() const;

    bool operator==(const AsyncResult&) const = default;

private:
    std::optional<std::int64_t> errorCode_;
    std::string errorMessage_;
};

template <class T>
class AsyncResult {
public:
    AsyncResult() = default;
    AsyncResult(T result) : result_(std::move(result)) {}
    AsyncResult(T result, std::optional<std::int64_t> errorCode, std::string errorMessage)
        : result_(std::move(result)),
          errorCode_(errorCode),
          errorMessage_(std::move(errorMessage)) {}
    AsyncResult(std::optional<std::int64_t> errorCode, std::string errorMessage)
        : errorCode_(errorCode), errorMessage_(std::move(errorMessage)) {}
    // From an untyped result: same code and message, default payload.
    AsyncResult(const AsyncResult<void>& other)
        : errorCode_(other.ErrorCode()), errorMessage_(other.ErrorMessage()) {}

    static AsyncResult Failure(std::int64_t errorCode, std::string errorMessage) {
        return AsyncResult(errorCode, std::move(errorMessage));
    }

    // Keeps the code and the message, drops the payload.
    operator AsyncResult<void>() const { return AsyncResult<void>(errorCode_, errorMessage_); }

    const T& Result() const& { return result_; }
    T&& Result() && { return std::move(result_); }
    bool Success() const { return !errorCode_.has_value(); }
    const std::optional<std::int64_t>& ErrorCode() const { return errorCode_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    std::int64_t ErrorCodeOrDefault() const { return errorCode_.value_or(0); }

    // Always "ErrorCode [code] message payload", success included.
    std::string ToString() const {
        std::string code = errorCode_ ? std::to_string(*errorCode_) : std::string();
        return "ErrorCode [" + code + "] " + errorMessage_ + " " + DisplayText(result_);
    }

private:
    T result_{};
    std::optional<std::int64_t> errorCode_;
    std::string errorMessage_;
};

}  // namespace ZazeZode::Common::Utils
