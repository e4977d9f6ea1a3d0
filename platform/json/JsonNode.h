#pragma once
// A value of a text held by the fast parser, read where it lies: a load reads its records
// straight from the parser's own document instead of building a JsonValue of the whole text
// first. Answers the questions the readers ask a JsonValue the same way (a number without a
// sign is unsigned, a repeated member name gives its last value); ToValue gives the JsonValue
// the text would have parsed into, for the readers that take one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace Platform {

class JsonNode {
public:
    bool is_null() const { return kind_ == Kind::Null; }
    bool is_boolean() const { return kind_ == Kind::Boolean; }
    // As the document has it: an unsigned number is an integer too.
    bool is_number_integer() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
    bool is_number_unsigned() const { return kind_ == Kind::Unsigned; }
    bool is_number_float() const { return kind_ == Kind::Float; }
    bool is_number() const { return is_number_integer() || is_number_float(); }
    bool is_string() const { return kind_ == Kind::Text; }
    bool is_array() const { return kind_ == Kind::List; }
    bool is_object() const { return kind_ == Kind::Object; }

    // Each for its own kind only.
    bool Bool() const;
    std::int64_t Integer() const;
    std::uint64_t Unsigned() const;
    double Float() const;
    std::string_view Text() const;
    // Any number, as JsonValue::get<double> gives it.
    double Number() const;

    // Items of a list or members of an object.
    std::size_t size() const;
    // The member's value (the last one of that name), or none; none for a non-object.
    std::optional<JsonNode> Find(std::string_view name) const;

    // for (JsonNode::Items items = node.ItemsOf(); items.Next(item);) ...
    class Items {
    public:
        bool Next(JsonNode& item);

    private:
        friend class JsonNode;
        alignas(8) std::byte at_[16]{};
        alignas(8) std::byte end_[16]{};
    };
    class Members {
    public:
        bool Next(std::string_view& name, JsonNode& value);

    private:
        friend class JsonNode;
        alignas(8) std::byte at_[16]{};
        alignas(8) std::byte end_[16]{};
    };
    Items ItemsOf() const;
    Members MembersOf() const;

    JsonValue ToValue() const;

    JsonNode() = default;

private:
    friend class JsonNodeText;
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, List, Object };

    alignas(8) std::byte element_[16]{};
    Kind kind_ = Kind::Null;

    // From the parser's element, held as its bytes so that this header needs no parser.
    static JsonNode FromElement(const void* element);
};

// An object's members listed once, for a record's reader to find its members by name: a
// repeated name in its first place with its last value, as the object's document has it.
class JsonNodeMembers {
public:
    explicit JsonNodeMembers(const JsonNode& object);
    JsonNodeMembers(const JsonNodeMembers&) = delete;
    JsonNodeMembers& operator=(const JsonNodeMembers&) = delete;

    // Mostly the member after the last one found, as texts list them in the record's order.
    const JsonNode* Find(std::string_view name) const;

private:
    struct Member {
        std::string_view name;
        JsonNode value;
    };
    static constexpr std::size_t Inline = 16;

    // Most objects fit here without an allocation; the slots are filled as members come.
    alignas(Member) std::byte inline_[Inline * sizeof(Member)];
    std::unique_ptr<Member[]> more_;
    Member* members_ = nullptr;
    std::size_t count_ = 0;
    mutable std::size_t next_ = 0;
};

// One text parsed by the fast parser, its buffers held while its nodes are read.
class JsonNodeText {
public:
    // None where the fast parser refuses the text or it nests near JsonText::MaxDepth: such a
    // text goes through JsonText::Parse, which gives its document or its error.
    static std::optional<JsonNodeText> Parse(std::string_view text);

    JsonNodeText(JsonNodeText&&) noexcept;
    JsonNodeText& operator=(JsonNodeText&&) noexcept;
    ~JsonNodeText();

    const JsonNode& Root() const { return root_; }

private:
    struct Parsed;
    JsonNodeText();
    std::unique_ptr<Parsed> parsed_;
    JsonNode root_;
};

}  // namespace Platform
