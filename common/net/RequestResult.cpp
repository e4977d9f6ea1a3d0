#include "common/net/RequestResult.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/json/JsonCodec.h"
#include "platform/json/JsonError.h"

namespace ZazeZode::Common::Utils {

void RequestResult<void>::VisitFields(Platform::JsonFields& fields) {
    fields.Custom("action", action_, &ReadText);
    fields.Custom("error_code", errorCode_, &ReadCode);
    fields.Custom("error_message", errorMessage_, &ReadText);
    fields.Custom("error_msg", errorMsg_, &ReadText);
}

void RequestResult<void>::ReadText(const Platform::JsonValue& token, std::string& target) {
    if (token.is_string()) {
        target = token.get_ref<const std::string&>();
    } else if (token.is_null()) {
        target.clear();
    } else if (token.is_primitive()) {
        target = token.dump();
    } else {
        Platform::JsonDetail::Mismatch("a text", token);
    }
}

void RequestResult<void>::ReadCode(const Platform::JsonValue& token, std::int32_t& target) {
    if (token.is_null()) return;
    if (token.is_string()) {
        const std::string& text = token.get_ref<const std::string&>();
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            Platform::JsonDetail::Mismatch("an error code", token);
        }
        target = number;
        return;
    }
    if (token.is_number_float()) {
        const double value = token.get<double>();
        if (std::trunc(value) != value || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            Platform::JsonDetail::Mismatch("an error code", token);
        }
        target = static_cast<std::int32_t>(value);
        return;
    }
    Platform::JsonReader().Read(target, token);
}

}  // namespace ZazeZode::Common::Utils
