#include "common/masked/MaskedJson.h"

#include "common/masked/MaskedText.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonTextWriter.h"

namespace ZazeZode::Common::MaskedJson {

void Fail(std::string_view kind, std::string_view member, std::string_view problem) {
    throw std::runtime_error("[" + std::string(kind) + "] \"" + std::string(member) + "\" " +
                             std::string(problem));
}

void RequireObject(const Json& in, std::string_view kind) {
    if (!in.is_object()) {
        throw std::runtime_error("[" + std::string(kind) + "] expected an object, got " +
                                 std::string(in.type_name()));
    }
}

std::optional<double> ReadFloating(const Json& value, std::string_view kind,
                                   std::string_view member) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) {
        double named = 0.0;
        if (Platform::JsonText::NonFinite(value.get_ref<const std::string&>(), named)) {
            return named;
        }
        Fail(kind, member, "is not a number");
    }
    if (!value.is_number()) Fail(kind, member, "is not a number");
    return value.get<double>();
}

mpz_class ReadBigInteger(const Json& value, std::string_view kind, std::string_view member) {
    if (value.is_number_unsigned()) return mpz_class(value.get<unsigned long>());
    if (value.is_number_integer()) return mpz_class(value.get<long>());
    if (value.is_string()) {
        if (std::optional<mpz_class> number =
                MaskedText::ParseBigInteger(value.get<std::string>())) {
            return *number;
        }
        Fail(kind, member, "is not a decimal integer");
    }
    // Integers beyond 64 bits arrive as floating numbers, their digits already lost.
    Fail(kind, member, "is not an exact integer");
}

Json WriteBigInteger(const mpz_class& value) {
    if (value.fits_slong_p()) return Json(value.get_si());
    if (value.fits_ulong_p()) return Json(value.get_ui());
    return Json(value.get_str(10));
}

void WriteIntegerPair(Platform::JsonTextWriter& out, std::int64_t stored, std::int64_t key) {
    out.BeginObject();
    out.Name("value", true);
    out.Integer(stored);
    out.Name("key", true);
    out.Integer(key);
    out.EndObject();
}

void WriteFloatingTriple(Platform::JsonTextWriter& out, double shown, std::int64_t stored,
                         std::int64_t key) {
    out.BeginObject();
    out.Name("value", true);
    out.Double(shown);
    out.Name("offset", true);
    out.Integer(stored);
    out.Name("key", true);
    out.Integer(key);
    out.EndObject();
}

}  // namespace ZazeZode::Common::MaskedJson
