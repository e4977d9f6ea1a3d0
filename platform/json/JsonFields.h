#pragma once
// Opt-in members of a record. A record lists its saved members once, in order:
//
//   void VisitFields(JsonFields& fields) {
//       Base::VisitFields(fields);          // a derived record lists its base first
//       fields("field_data_id", fieldDataId_);
//       fields("energy_restorers", restorers_);
//   }
//
// The same function writes (members appended in this order) and reads (members present in
// the text overwrite, absent ones keep their values; unknown members are ignored), so it may
// be virtual. Members not listed are never touched.

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace Platform {

class JsonFields {
public:
    // Writing: members are appended to `out`, made an object first.
    explicit JsonFields(JsonValue& out);
    // Writing: members are written as text into the object the writer has begun.
    explicit JsonFields(JsonTextWriter& out) : text_(&out) {}
    // Reading from `in`, which must be an object.
    JsonFields(const JsonValue& in, const JsonReader& reader);
    // Reading from a parsed text's object, its members listed.
    JsonFields(const JsonNodeMembers& in, const JsonReader& reader)
        : nodes_(&in), reader_(&reader) {}

    bool IsReading() const { return reader_ != nullptr; }
    bool IsWriting() const { return reader_ == nullptr; }

    template <class T>
    JsonFields& operator()(std::string_view name, T& member) {
        if (text_) {
            WriteName(name);
            JsonDetail::WriteText(std::as_const(member), *text_);
        } else if (IsWriting()) {
            JsonDetail::WriteValue(std::as_const(member), Slot(name));
        } else if (nodes_) {
            if (const JsonNode* value = nodes_->Find(name)) {
                JsonDetail::AtMember(name,
                                     [&] { JsonDetail::ReadMember(member, *value, *reader_); });
            }
        } else if (const JsonValue* value = Find(name)) {
            JsonDetail::AtMember(name, [&] { JsonDetail::ReadMember(member, *value, *reader_); });
        }
        return *this;
    }

    // A member read by its own rules, for values that arrive loosely typed. `read` is called
    // only when the member is present, as read(value, member) or read(value, member, reader);
    // it may leave the member as it was, or throw JsonError. `write(member, out)` writes it.
    template <class T, class ReadFn, class WriteFn>
    JsonFields& Custom(std::string_view name, T& member, ReadFn&& read, WriteFn&& write) {
        if (text_) {
            JsonValue written;
            std::forward<WriteFn>(write)(std::as_const(member), written);
            WriteName(name);
            WriteDocument(written);
        } else if (IsWriting()) {
            std::forward<WriteFn>(write)(std::as_const(member), Slot(name));
        } else if (nodes_) {
            if (const JsonNode* node = nodes_->Find(name)) {
                const JsonValue value = node->ToValue();
                ReadCustom(name, value, member, read);
            }
        } else if (const JsonValue* value = Find(name)) {
            ReadCustom(name, *value, member, read);
        }
        return *this;
    }

    // As above, written by the member's usual codec.
    template <class T, class ReadFn>
    JsonFields& Custom(std::string_view name, T& member, ReadFn&& read) {
        return Custom(name, member, std::forward<ReadFn>(read),
                      [](const T& value, JsonValue& out) { JsonDetail::WriteValue(value, out); });
    }

private:
    template <class T, class ReadFn>
    void ReadCustom(std::string_view name, const JsonValue& value, T& member, ReadFn& read) const {
        JsonDetail::AtMember(name, [&] {
            if constexpr (std::invocable<ReadFn&, const JsonValue&, T&, const JsonReader&>) {
                read(value, member, *reader_);
            } else {
                read(value, member);
            }
        });
    }

    JsonValue& Slot(std::string_view name);
    void WriteName(std::string_view name);
    void WriteDocument(const JsonValue& value);
    const JsonValue* Find(std::string_view name) const;

    JsonValue* out_ = nullptr;
    JsonTextWriter* text_ = nullptr;
    const JsonValue* in_ = nullptr;
    const JsonNodeMembers* nodes_ = nullptr;
    const JsonReader* reader_ = nullptr;
    // Where the next member is looked for first.
    mutable std::size_t next_ = 0;
};

}  // namespace Platform

// The codecs of the members; a header that declares VisitFields needs only this one.
#include "platform/json/JsonCodec.h"
