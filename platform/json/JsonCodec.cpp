#include "platform/json/JsonCodec.h"

#include "platform/log/Log.h"

namespace Platform::JsonDetail {
namespace {

std::string_view Kind(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null:
            return "null";
        case JsonValue::value_t::boolean:
            return "a truth value";
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned:
            return "an integer";
        case JsonValue::value_t::number_float:
            return "a floating number";
        case JsonValue::value_t::string:
            return "a text";
        case JsonValue::value_t::array:
            return "a list";
        case JsonValue::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

}  // namespace

void Fail(std::string reason) {
    throw JsonError(std::move(reason));
}

void Mismatch(std::string_view expected, const JsonValue& found) {
    Fail(fmt::format("expected {}, found {}", expected, Kind(found)));
}

void OutOfRange(const JsonValue& found, std::type_index type) {
    Fail(fmt::format("{} is out of range for {}", JsonText::Dump(found, -1), DescribeType(type)));
}

void Mismatch(std::string_view expected, const JsonNode& found) {
    Mismatch(expected, found.ToValue());
}

void OutOfRange(const JsonNode& found, std::type_index type) {
    OutOfRange(found.ToValue(), type);
}

void LeadWithTag(JsonValue& out, const std::string& tag) {
    if (!out.is_object()) {
        Log::Error(LogTag("Json") + "the form of " + tag + " is not an object; written untagged");
        return;
    }
    if (!out.empty() && out.begin().key() == "$type") return;
    JsonValue tagged = JsonValue::object();
    tagged["$type"] = tag;
    for (auto& [key, value] : out.get_ref<JsonValue::object_t&>()) {
        if (key != "$type") tagged[key] = std::move(value);
    }
    out = std::move(tagged);
}

void ReportUnregistered(std::type_index type, std::type_index base) {
    Log::Error(LogTag("Json") + DescribeType(type) + " is not registered with JsonTypes<" +
               DescribeType(base) + ">; written without \"$type\"");
}

void UnknownTag(const std::string& tag, std::type_index base) {
    Fail(fmt::format("unknown type \"{}\" for {}", JsonText::ToValidUtf8(tag), DescribeType(base)));
}

void MissingTag(std::type_index base) {
    Fail("missing \"$type\" for the abstract type " + DescribeType(base));
}

void NotAName(std::type_index type, std::string found, const std::vector<std::string_view>& names) {
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    Fail("not a value of " + DescribeType(type) + ": " + found + "; one of " + list);
}

void WriteDoubleText(double value, JsonTextWriter& out) {
    if (std::isnan(value)) {
        out.String("NaN");
    } else if (std::isinf(value)) {
        out.String(value > 0 ? "Infinity" : "-Infinity");
    } else {
        out.Double(value);
    }
}

void WriteFloatText(float value, JsonTextWriter& out) {
    const JsonValue number = JsonText::FloatValue(value);
    if (number.is_number_float()) {
        out.Double(number.get<double>());
    } else {
        out.String(number.get_ref<const std::string&>());
    }
}

void ReportDuplicateTag(std::string_view tag, std::type_index base) {
    Log::Error(LogTag("Json") + "\"" + std::string(tag) +
               "\" is already registered with JsonTypes<" + DescribeType(base) +
               "> for another class; the second is ignored");
}

}  // namespace Platform::JsonDetail
