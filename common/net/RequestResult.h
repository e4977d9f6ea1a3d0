#pragma once
// The envelope of every JSON answer of the game's web services:
//   {"action": ..., "error_code": ..., "error_message" | "error_msg": ..., "response": {...}}
// Servers send these loosely typed, so the texts accept null (empty) and numbers, and the
// code accepts a number or a number in text; anything else is a reading error.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/net/BoolJsonConverter.h"
#include "common/net/JsonData.h"
#include "common/net/RequestJsonConverter.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Common::Utils {

template <class T = void>
class RequestResult;

template <>
class RequestResult<void> : public JsonData {
public:
    // Sent in a form as its JSON text.
    using JsonObjectMark = void;

    const std::string& Action() const { return action_; }
    // 0 or absent on success; above 0 a failure on the server's side.
    std::int32_t ErrorCode() const { return errorCode_; }
    // "error_message" when it is not empty, else "error_msg".
    const std::string& ErrorMessage() const {
        return errorMessage_.empty() ? errorMsg_ : errorMessage_;
    }

    void VisitFields(Platform::JsonFields& fields) override;

    static void ReadText(const Platform::JsonValue& token, std::string& target);
    static void ReadCode(const Platform::JsonValue& token, std::int32_t& target);

private:
    std::string action_;
    std::int32_t errorCode_ = 0;
    std::string errorMessage_;
    std::string errorMsg_;
};

template <class T>
class RequestResult : public RequestResult<void> {
public:
    const std::optional<T>& Answer() const& { return answer_; }
    std::optional<T>&& Answer() && { return std::move(answer_); }

    JsonSettings Settings() const override {
        JsonSettings settings = RequestResult<void>::Settings();
        settings.Converters.push_back(std::make_shared<BoolJsonConverter>());
        settings.Converters.push_back(std::make_shared<RequestJsonConverter<T>>());
        return settings;
    }

    void VisitFields(Platform::JsonFields& fields) override {
        RequestResult<void>::VisitFields(fields);
        // Read by RequestJsonConverter<T>, and the payload's flags by BoolJsonConverter.
        fields("response", answer_);
    }

private:
    std::optional<T> answer_;
};

}  // namespace ZazeZode::Common::Utils
