#include "platform/json/JsonText.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/FastDocument.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonReader.h"

namespace Platform {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Length of the well-formed sequence at `at`, or of its longest ill-formed start (at
// least 1), so that one U+FFFD stands for each maximal ill-formed part.
std::size_t Sequence(std::string_view text, std::size_t at, bool& valid) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    valid = true;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        valid = false;
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        const bool fits = i == 1 ? InRange(next, low, high) : InRange(next, 0x80, 0xBF);
        if (!fits) {
            valid = false;
            return i;
        }
    }
    return length;
}

}  // namespace

bool JsonText::IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        bool valid = false;
        at += Sequence(text, at, valid);
        if (!valid) return false;
    }
    return true;
}

std::string JsonText::ToValidUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        bool valid = false;
        const std::size_t length = Sequence(text, at, valid);
        if (valid) {
            result.append(text.substr(at, length));
        } else {
            result.append(Replacement);
        }
        at += length;
    }
    return result;
}

JsonValue JsonText::StringValue(const std::string& text) {
    if (IsValidUtf8(text)) return JsonValue(text);
    return JsonValue(ToValidUtf8(text));
}

JsonValue JsonText::FloatValue(float value) {
    if (!std::isfinite(value)) return DoubleValue(value);
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    auto read = std::from_chars(buffer, written.ptr, shortest);
    // Guard against the rare decimal whose double rounds to a neighbouring float.
    if (read.ec != std::errc() || static_cast<float>(shortest) != value) {
        return JsonValue(static_cast<double>(value));
    }
    return JsonValue(shortest);
}

JsonValue JsonText::DoubleValue(double value) {
    if (std::isnan(value)) return JsonValue("NaN");
    if (std::isinf(value)) return JsonValue(value > 0 ? "Infinity" : "-Infinity");
    return JsonValue(value);
}

bool JsonText::NonFinite(std::string_view text, double& value) {
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (text == "Infinity") {
        value = std::numeric_limits<double>::infinity();
    } else if (text == "-Infinity") {
        value = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

namespace {

// Builds the document the library's own parser would, from the same parser's events, with two
// differences: nesting deeper than the limit is refused as it is reached, and an object's
// members are gathered first and moved into it once, where the library's ordered map would
// copy every member (with all it holds) each time it grows.
class DocumentBuilder {
public:
    using Object = JsonValue::object_t;
    using Array = JsonValue::array_t;

    JsonValue TakeRoot() { return std::move(root_); }

    bool null() { return Place(JsonValue(nullptr)); }
    bool boolean(bool value) { return Place(JsonValue(value)); }
    bool number_integer(JsonValue::number_integer_t value) { return Place(JsonValue(value)); }
    bool number_unsigned(JsonValue::number_unsigned_t value) { return Place(JsonValue(value)); }
    bool number_float(JsonValue::number_float_t value, const std::string&) {
        return Place(JsonValue(value));
    }
    bool string(std::string& value) { return Place(JsonValue(value)); }
    bool binary(JsonValue::binary_t& value) { return Place(JsonValue::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(true); }
    bool key(std::string& name) {
        Frame& frame = frames_[depth_ - 1];
        // A repeated name keeps its first place and takes the later value, as the library does.
        for (std::size_t i = 0; i < frame.members.size(); ++i) {
            if (frame.members[i].first == name) {
                frame.pending = i;
                return true;
            }
        }
        frame.pending = frame.members.size();
        frame.members.emplace_back(name, JsonValue());
        return true;
    }
    bool end_object() {
        Frame& frame = frames_[--depth_];
        JsonValue object(JsonValue::value_t::object);
        Object& members = object.get_ref<Object&>();
        members.reserve(frame.members.size());
        for (auto& [name, value] : frame.members)
            members.emplace_back(std::move(name), std::move(value));
        frame.members.clear();
        return Place(std::move(object));
    }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() {
        Frame& frame = frames_[--depth_];
        JsonValue array(JsonValue::value_t::array);
        array.get_ref<Array&>() = std::move(frame.items);
        frame.items = Array();
        return Place(std::move(array));
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    struct Frame {
        bool object = false;
        std::size_t pending = 0;
        std::vector<std::pair<std::string, JsonValue>> members;
        Array items;
    };

    bool Open(bool object) {
        if (depth_ == JsonText::MaxDepth) {
            throw JsonError("invalid JSON: nested deeper than " +
                            std::to_string(JsonText::MaxDepth) + " levels");
        }
        // Frames stay for the next value at the same depth, with the room they grew.
        if (depth_ == frames_.size()) frames_.emplace_back();
        frames_[depth_++].object = object;
        return true;
    }

    bool Place(JsonValue value) {
        if (depth_ == 0) {
            root_ = std::move(value);
            return true;
        }
        Frame& frame = frames_[depth_ - 1];
        if (frame.object) {
            frame.members[frame.pending].second = std::move(value);
        } else {
            frame.items.push_back(std::move(value));
        }
        return true;
    }

    JsonValue root_;
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
};

// The same document from the much faster parser, for the texts both parsers take; none for
// any other text (refused, or one only the library's parser takes, such as a byte-order mark
// or an integer beyond 64 bits) and for one nested deeper than the limit, so that the library's
// parser then gives its own document or its own error text.
class FastDocument {
public:
    std::optional<JsonValue> Parse(std::string_view text) {
        // A parser per text: its buffers, many times the text's size, are not kept.
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        bool tooDeep = false;
        JsonValue document = JsonDetail::FromFastDocument(root, 0, tooDeep);
        if (tooDeep) return std::nullopt;
        return document;
    }
};

}  // namespace

namespace JsonDetail {
namespace {

JsonValue FastArray(simdjson::dom::element element, std::size_t depth, bool& tooDeep) {
    JsonValue out(JsonValue::value_t::array);
    auto& items = out.get_ref<JsonValue::array_t&>();
    const simdjson::dom::array array = element.get_array().value_unsafe();
    items.reserve(array.size());
    for (simdjson::dom::element item : array) {
        items.push_back(FromFastDocument(item, depth + 1, tooDeep));
        if (tooDeep) break;
    }
    return out;
}

JsonValue FastObject(simdjson::dom::element element, std::size_t depth, bool& tooDeep) {
    JsonValue out(JsonValue::value_t::object);
    auto& members = out.get_ref<JsonValue::object_t&>();
    const simdjson::dom::object object = element.get_object().value_unsafe();
    members.reserve(object.size());
    for (simdjson::dom::key_value_pair member : object) {
        JsonValue value = FromFastDocument(member.value, depth + 1, tooDeep);
        if (tooDeep) break;
        // A repeated name keeps its first place and takes the later value, as the library does.
        auto same = std::find_if(members.begin(), members.end(), [&](const auto& existing) {
            return existing.first == member.key;
        });
        if (same != members.end()) {
            same->second = std::move(value);
        } else {
            members.emplace_back(std::string(member.key), std::move(value));
        }
    }
    return out;
}

}  // namespace

JsonValue FromFastDocument(simdjson::dom::element element, std::size_t depth, bool& tooDeep) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::ARRAY:
            if (depth < JsonText::MaxDepth) return FastArray(element, depth, tooDeep);
            tooDeep = true;
            return JsonValue();
        case Type::OBJECT:
            if (depth < JsonText::MaxDepth) return FastObject(element, depth, tooDeep);
            tooDeep = true;
            return JsonValue();
        case Type::INT64: {
            // The library keeps every number without a sign as unsigned.
            const std::int64_t value = element.get_int64().value_unsafe();
            return value >= 0 ? JsonValue(static_cast<std::uint64_t>(value)) : JsonValue(value);
        }
        case Type::UINT64:
            return JsonValue(element.get_uint64().value_unsafe());
        case Type::DOUBLE:
            return JsonValue(element.get_double().value_unsafe());
        case Type::STRING:
            return JsonValue(std::string(element.get_string().value_unsafe()));
        case Type::BOOL:
            return JsonValue(element.get_bool().value_unsafe());
        case Type::NULL_VALUE:
            break;
    }
    return JsonValue(nullptr);
}

}  // namespace JsonDetail

JsonValue JsonText::Parse(std::string_view text) {
    if (std::optional<JsonValue> fast = FastDocument().Parse(text)) return std::move(*fast);
    DocumentBuilder builder;
    try {
        JsonValue::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError("invalid JSON: " + JsonDetail::FromLibrary(error).Reason());
    }
    return builder.TakeRoot();
}

std::string JsonText::Dump(const JsonValue& value, int indent) {
    return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

namespace {

// One line, with a blank after each comma and colon.
std::string Inline(const JsonValue& value) {
    if (value.is_object()) {
        std::string text = "{";
        bool first = true;
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (!first) text += ", ";
            first = false;
            text += JsonText::Dump(JsonValue(member.key()), -1) + ": " + Inline(member.value());
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        bool first = true;
        for (const JsonValue& item : value) {
            if (!first) text += ", ";
            first = false;
            text += Inline(item);
        }
        return text + "]";
    }
    // A whole number needs no decimals; the readers of numbers take it either way.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) < 0x1p53 && number == std::trunc(number)) {
            return JsonText::Dump(JsonValue(static_cast<std::int64_t>(number)), -1);
        }
    }
    return JsonText::Dump(value, -1);
}

// column: where the value starts on its line.
void FormatAt(const JsonValue& value, std::size_t indent, std::size_t column, std::size_t width,
              std::string& out) {
    const std::string line = Inline(value);
    const bool container = value.is_object() || value.is_array();
    if (!container || value.empty() || column + line.size() <= width) {
        out += line;
        return;
    }
    const bool object = value.is_object();
    // Members that each fit a line are packed, continuing one column right of the bracket.
    std::vector<std::string> items;
    bool packs = true;
    for (auto member = value.begin(); member != value.end() && packs; ++member) {
        std::string item = object ? JsonText::Dump(JsonValue(member.key()), -1) + ": " : "";
        item += Inline(member.value());
        packs = column + 1 + item.size() + 1 <= width;
        items.push_back(std::move(item));
    }
    if (packs) {
        out += object ? "{" : "[";
        std::size_t at = column + 1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                if (at + 2 + items[i].size() + 1 <= width) {
                    out += ", ";
                    at += 2;
                } else {
                    out += ",\n" + std::string(column + 1, ' ');
                    at = column + 1;
                }
            }
            out += items[i];
            at += items[i].size();
        }
        out += object ? "}" : "]";
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        std::size_t at = inner.size();
        if (object) {
            const std::string key = JsonText::Dump(JsonValue(member.key()), -1) + ": ";
            out += key;
            at += key.size();
        }
        // The comma after a member counts against the width too.
        FormatAt(member.value(), indent + 2, at, width - 1, out);
    }
    out += "\n" + std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string JsonText::Format(const JsonValue& value, std::size_t width) {
    std::string out;
    FormatAt(value, 0, 0, width, out);
    return out;
}

}  // namespace Platform
