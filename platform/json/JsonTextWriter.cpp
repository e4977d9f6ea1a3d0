#include "platform/json/JsonTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/json/JsonText.h"

namespace Platform {

// The library's own writer, for values that are documents already and for texts that are not
// valid UTF-8 (it repairs them its own way, as Dump does).
class JsonTextWriter::Library {
public:
    explicit Library(std::string& out)
        : serializer_(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                      JsonValue::error_handler_t::replace) {}
    void Write(const JsonValue& value) { serializer_.dump(value, false, false, 0); }

private:
    nlohmann::detail::serializer<JsonValue> serializer_;
};

JsonTextWriter::JsonTextWriter(std::string& out) : out_(out) {}

JsonTextWriter::~JsonTextWriter() = default;

JsonTextWriter::Library& JsonTextWriter::Fallback() {
    if (!library_) library_ = std::make_unique<Library>(out_);
    return *library_;
}

void JsonTextWriter::BeforeValue() {
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (depth_ > 0 && frames_[depth_ - 1].count++ > 0) out_ += ',';
}

void JsonTextWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    // Frames stay for the next object at the same depth, with the room they grew.
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[depth_++];
    frame.object = true;
    frame.count = 0;
    frame.names.clear();
}

void JsonTextWriter::EndObject() {
    --depth_;
    out_ += '}';
}

void JsonTextWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[depth_++];
    frame.object = false;
    frame.count = 0;
}

void JsonTextWriter::EndArray() {
    --depth_;
    out_ += ']';
}

void JsonTextWriter::Name(std::string_view name, bool unique) {
    Frame& frame = frames_[depth_ - 1];
    if (!unique) {
        const std::uint64_t hash = std::hash<std::string_view>{}(name);
        // A shared hash is taken for a repeated name: building the document is never wrong.
        if (std::find(frame.names.begin(), frame.names.end(), hash) != frame.names.end()) {
            throw RepeatedMember{};
        }
        frame.names.push_back(hash);
    }
    if (frame.count++ > 0) out_ += ',';
    Quoted(name);
    out_ += ':';
    afterName_ = true;
}

void JsonTextWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonTextWriter::Integer(std::int64_t value) {
    BeforeValue();
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out_.append(buffer.data(), end);
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    BeforeValue();
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out_.append(buffer.data(), end);
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    // As the document prints a number that is not finite.
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    // The library's shortest round-trip form, so the text is the one Dump writes.
    std::array<char, 64> buffer{};
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), end);
}

void JsonTextWriter::String(std::string_view text) {
    BeforeValue();
    Quoted(text);
}

namespace {

// Whether every byte is printable ASCII other than the quote and the backslash, so that the
// text goes out as it is; eight bytes per step.
bool IsPlainAscii(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const char* at = text.data();
    std::size_t left = text.size();
    for (; left >= 8; left -= 8, at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        // A byte below 0x20, or at 0x80 and above, or equal to '"' or '\\'.
        const std::uint64_t special = ((word - ones * 0x20) | word | hasZero(word ^ (ones * '"')) |
                                       hasZero(word ^ (ones * '\\'))) &
                                      highs;
        if (special != 0) return false;
    }
    for (; left > 0; --left, ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') return false;
    }
    return true;
}

}  // namespace

void JsonTextWriter::Quoted(std::string_view text) {
    if (IsPlainAscii(text)) {
        out_ += '"';
        out_.append(text);
        out_ += '"';
    } else if (JsonText::IsValidUtf8(text)) {
        Escaped(text);
    } else {
        Fallback().Write(JsonValue(std::string(text)));
    }
}

void JsonTextWriter::Escaped(std::string_view text) {
    out_ += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        out_.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (byte) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\r':
                out_ += "\\r";
                break;
            default: {
                constexpr std::string_view digits = "0123456789abcdef";
                out_ += "\\u00";
                out_ += digits[byte >> 4];
                out_ += digits[byte & 0xf];
            }
        }
    }
    out_.append(text.substr(plain));
    out_ += '"';
}

void JsonTextWriter::Value(const JsonValue& value) {
    BeforeValue();
    Fallback().Write(value);
}

}  // namespace Platform
