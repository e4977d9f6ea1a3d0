#include "platform/engine/VectorJson.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/json/JsonCodec.h"

namespace Platform::VectorJson {

namespace {

float Number(const JsonValue& value) {
    if (!value.is_number()) JsonDetail::Mismatch("a number", value);
    const double number = value.get<double>();
    if (!std::isfinite(number)) JsonDetail::Fail("expected a finite number");
    return static_cast<float>(number);
}

}  // namespace

void Read(const JsonValue& in, std::string_view names, float* values, std::size_t minimum,
          std::size_t maximum) {
    if (in.is_array()) {
        if (in.size() < minimum || in.size() > maximum) {
            JsonDetail::Fail(
                fmt::format("expected {} to {} numbers, found {}", minimum, maximum, in.size()));
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
            JsonDetail::AtIndex(i, [&] { values[i] = Number(in[i]); });
        }
        return;
    }
    if (in.is_object()) {
        for (std::size_t i = 0; i < maximum && i < names.size(); ++i) {
            const std::string name(1, names[i]);
            auto found = in.find(name);
            if (found != in.end()) {
                JsonDetail::AtMember(name, [&] { values[i] = Number(*found); });
            }
        }
        return;
    }
    JsonDetail::Mismatch("an array of numbers", in);
}

}  // namespace Platform::VectorJson
