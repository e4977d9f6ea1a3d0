#include "platform/json/JsonTextWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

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

JsonTextWriter::JsonTextWriter(std::string& out) : out_(out), end_(out.size()) {}

JsonTextWriter::~JsonTextWriter() {
    Finish();
}

void JsonTextWriter::Finish() {
    out_.resize(end_);
}

namespace {

// Apart from the writer's steps, so that the room they ask for is checked in place.
[[gnu::noinline]] void Grow(std::string& text, std::size_t needed) {
    text.resize(std::max({needed, text.size() * 2, std::size_t{256}}));
}

std::uint64_t Load8(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::uint32_t Load4(const char* at) {
    std::uint32_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Short texts by two overlapping moves of fixed size instead of a library call.
[[gnu::always_inline]] inline void Copy(char* to, const char* from, std::size_t size) {
    if (size > 32) {
        std::memcpy(to, from, size);
    } else if (size > 16) {
        char head[16];
        char tail[16];
        std::memcpy(head, from, 16);
        std::memcpy(tail, from + size - 16, 16);
        std::memcpy(to, head, 16);
        std::memcpy(to + size - 16, tail, 16);
    } else if (size >= 8) {
        const std::uint64_t head = Load8(from);
        const std::uint64_t tail = Load8(from + size - 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4) {
        const std::uint32_t head = Load4(from);
        const std::uint32_t tail = Load4(from + size - 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + size - 4, &tail, 4);
    } else {
        for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
    }
}

}  // namespace

inline char* JsonTextWriter::Room(std::size_t count) {
    if (out_.size() - end_ < count) Grow(out_, end_ + count);
    return out_.data() + end_;
}

inline void JsonTextWriter::Put(char c) {
    *Room(1) = c;
    ++end_;
}

inline void JsonTextWriter::Put(std::string_view text) {
    Copy(Room(text.size()), text.data(), text.size());
    end_ += text.size();
}

JsonTextWriter::Library& JsonTextWriter::Fallback() {
    // The library appends to the text itself.
    Finish();
    if (!library_) library_ = std::make_unique<Library>(out_);
    return *library_;
}

[[gnu::always_inline]] inline void JsonTextWriter::BeforeValue() {
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (depth_ > 0 && frames_[depth_ - 1].count++ > 0) Put(',');
}

void JsonTextWriter::BeginObject() {
    BeforeValue();
    Put('{');
    // Frames stay for the next object at the same depth, with the room they grew.
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[depth_++];
    frame.object = true;
    frame.count = 0;
    frame.names.clear();
}

void JsonTextWriter::EndObject() {
    --depth_;
    Put('}');
}

void JsonTextWriter::BeginArray() {
    BeforeValue();
    Put('[');
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[depth_++];
    frame.object = false;
    frame.count = 0;
}

void JsonTextWriter::EndArray() {
    --depth_;
    Put(']');
}

namespace {

// The bytes of a text of eight bytes or fewer in one word, read without a byte loop; a
// different text of the same length gives a different word.
[[gnu::always_inline]] inline std::uint64_t ShortWord(const char* at, std::size_t size) {
    if (size >= 4) {
        return Load4(at) | (std::uint64_t{Load4(at + size - 4)} << 32);
    }
    if (size == 0) return 0;
    return static_cast<unsigned char>(at[0]) |
           (std::uint64_t{static_cast<unsigned char>(at[size / 2])} << 8) |
           (std::uint64_t{static_cast<unsigned char>(at[size - 1])} << 16);
}

// Mixes a word into the hash; a bijection of the word, so names of up to eight bytes and the
// same length never share a hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash ^= word;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

// A word at a time: member names are short, and a byte loop cost more than the rest of Name.
std::uint64_t NameHash(std::string_view name) {
    const char* at = name.data();
    const std::size_t size = name.size();
    std::uint64_t hash = size * 0x9e3779b97f4a7c15ull;
    if (size <= 8) return Mix(hash, ShortWord(at, size));
    std::size_t done = 0;
    for (; done + 8 <= size; done += 8) hash = Mix(hash, Load8(at + done));
    if (done < size) hash = Mix(hash, Load8(at + size - 8));
    return hash;
}

}  // namespace

void JsonTextWriter::Name(std::string_view name, bool unique) {
    Frame& frame = frames_[depth_ - 1];
    if (!unique) {
        const std::uint64_t hash = NameHash(name);
        // A shared hash is taken for a repeated name: building the document is never wrong.
        if (std::find(frame.names.begin(), frame.names.end(), hash) != frame.names.end()) {
            throw RepeatedMember{};
        }
        frame.names.push_back(hash);
    }
    if (frame.count++ > 0) Put(',');
    Quoted(name);
    Put(':');
    afterName_ = true;
}

void JsonTextWriter::Null() {
    BeforeValue();
    Put("null");
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    Put(value ? "true" : "false");
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    // As the document prints a number that is not finite.
    if (!std::isfinite(value)) {
        Put("null");
        return;
    }
    // The library's shortest round-trip form, so the text is the one Dump writes.
    constexpr std::size_t Longest = 64;
    char* at = Room(Longest);
    end_ += static_cast<std::size_t>(nlohmann::detail::to_chars(at, at + Longest, value) - at);
}

void JsonTextWriter::String(std::string_view text) {
    BeforeValue();
    Quoted(text);
}

namespace {

// Whether a word holds a byte below 0x20, at 0x80 and above, or equal to '"' or '\\'.
bool HasSpecial(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    return (((word - ones * 0x20) | word | hasZero(word ^ (ones * '"')) |
             hasZero(word ^ (ones * '\\'))) &
            highs) != 0;
}

// Whether every byte is printable ASCII other than the quote and the backslash, so that the
// text goes out as it is; eight bytes per step, the last step overlapping the one before.
bool IsPlainAscii(std::string_view text) {
    const char* at = text.data();
    const std::size_t size = text.size();
    if (size < 8) {
        // The word's other bytes are a letter, which needs no escape.
        constexpr std::uint64_t letters = 0x6161616161000000ull;
        return size == 0 || !HasSpecial(ShortWord(at, size) | (size < 4 ? letters : 0));
    }
    for (std::size_t done = 0; done + 8 <= size; done += 8) {
        if (HasSpecial(Load8(at + done))) return false;
    }
    return !HasSpecial(Load8(at + size - 8));
}

constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The number's text, written to end back from its last digit, two digits a step, with no
// pass to count them first.
[[gnu::always_inline]] inline std::string_view Digits(std::uint64_t value, bool negative,
                                                      char* end) {
    char* first = end;
    while (value >= 100) {
        first -= 2;
        std::memcpy(first, &DigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (value >= 10) {
        first -= 2;
        std::memcpy(first, &DigitPairs[2 * value], 2);
    } else {
        *--first = static_cast<char>('0' + value);
    }
    if (negative) *--first = '-';
    return {first, static_cast<std::size_t>(end - first)};
}

}  // namespace

void JsonTextWriter::Integer(std::int64_t value) {
    BeforeValue();
    constexpr std::size_t Longest = 20;
    char digits[Longest];
    // The magnitude as unsigned, so that the least number has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Put(Digits(magnitude, value < 0, digits + Longest));
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    BeforeValue();
    constexpr std::size_t Longest = 20;
    char digits[Longest];
    Put(Digits(value, false, digits + Longest));
}

void JsonTextWriter::Quoted(std::string_view text) {
    if (IsPlainAscii(text)) {
        char* at = Room(text.size() + 2);
        at[0] = '"';
        Copy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '"';
        end_ += text.size() + 2;
    } else if (JsonText::IsValidUtf8(text)) {
        Escaped(text);
    } else {
        Fallback().Write(JsonValue(std::string(text)));
        end_ = out_.size();
    }
}

void JsonTextWriter::Escaped(std::string_view text) {
    Put('"');
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        Put(text.substr(plain, i - plain));
        plain = i + 1;
        switch (byte) {
            case '"':
                Put("\\\"");
                break;
            case '\\':
                Put("\\\\");
                break;
            case '\b':
                Put("\\b");
                break;
            case '\t':
                Put("\\t");
                break;
            case '\n':
                Put("\\n");
                break;
            case '\f':
                Put("\\f");
                break;
            case '\r':
                Put("\\r");
                break;
            default: {
                constexpr std::string_view digits = "0123456789abcdef";
                Put("\\u00");
                Put(digits[byte >> 4]);
                Put(digits[byte & 0xf]);
            }
        }
    }
    Put(text.substr(plain));
    Put('"');
}

void JsonTextWriter::Value(const JsonValue& value) {
    BeforeValue();
    Fallback().Write(value);
    end_ = out_.size();
}

}  // namespace Platform
