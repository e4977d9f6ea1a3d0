#pragma once
// Reading and writing the members of masked numbers' JSON objects. Bad JSON throws
// std::runtime_error naming the kind and the member; the JSON layer adds the path.

#include <gmpxx.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {
class JsonTextWriter;
}  // namespace Platform

namespace ZazeZode::Common::MaskedJson {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(std::string_view kind, std::string_view member, std::string_view problem);

void RequireObject(const Json& in, std::string_view kind);

template <std::signed_integral Int>
Int ReadInteger(const Json& value, std::string_view kind, std::string_view member) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return static_cast<Int>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<Int>::min() &&
            number <= std::numeric_limits<Int>::max()) {
            return static_cast<Int>(number);
        }
    } else {
        Fail(kind, member, "is not an integer");
    }
    Fail(kind, member, "is out of range");
}

// A number, or one of the names non-finite numbers are written as elsewhere ("NaN",
// "Infinity", "-Infinity"); none for null, the form our writer gives them.
std::optional<double> ReadFloating(const Json& value, std::string_view kind,
                                   std::string_view member);

// An integer of any size: a JSON integer, or a decimal text beyond 64 bits.
mpz_class ReadBigInteger(const Json& value, std::string_view kind, std::string_view member);
Json WriteBigInteger(const mpz_class& value);

// {"value": stored, "key": key} as text, the form the integer kinds write.
void WriteIntegerPair(Platform::JsonTextWriter& out, std::int64_t stored, std::int64_t key);
// {"value": shown, "offset": stored, "key": key} as text, the form the floating kinds write;
// a shown value that is not finite is null, as in a document.
void WriteFloatingTriple(Platform::JsonTextWriter& out, double shown, std::int64_t stored,
                         std::int64_t key);

}  // namespace ZazeZode::Common::MaskedJson
