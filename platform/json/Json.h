#pragma once
// The JSON layer in one include: reading and writing records, lists, maps and tagged
// polymorphic members on an ordered document (see JsonFields, JsonCodec, JsonTypes).
//   Json::Serialize(state)                 -> text, members in declaration order
//   Json::Populate(state, text)            -> fills the existing object in place
//   Json::TryPopulate(state, text, &error) -> false with the error's message instead
// Reading throws JsonError naming the member path; writing never throws on data. Safe on
// several threads at once once the JsonTypes registries are filled.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/JsonCodec.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonKey.h"
#include "platform/json/JsonNode.h"
#include "platform/json/JsonReadOptions.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonTextWriter.h"
#include "platform/json/JsonTypes.h"
#include "platform/json/JsonValue.h"

namespace Platform::Json {

template <class V>
concept Document = std::same_as<std::remove_cvref_t<V>, JsonValue>;

// Throws JsonError on text that is not exactly one JSON value.
inline JsonValue Parse(std::string_view text) {
    return JsonText::Parse(text);
}

template <class T>
JsonValue ToValue(const T& value) {
    JsonValue out;
    JsonDetail::WriteValue(value, out);
    return out;
}

// Compact text without indent < 0; texts are written unescaped (UTF-8).
template <class T>
std::string Serialize(const T& value, int indent = -1) {
    if constexpr (std::same_as<T, JsonValue>) {
        return JsonText::Dump(value, indent);
    } else {
        if (indent < 0) {
            // Straight to text; the document only where a member name repeats.
            std::string text;
            try {
                JsonTextWriter writer(text);
                JsonDetail::WriteText(value, writer);
                writer.Finish();
                return text;
            } catch (const JsonTextWriter::RepeatedMember&) {
            }
        }
        return JsonText::Dump(ToValue(value), indent);
    }
}

template <class T, Document V>
void Populate(T& target, const V& value, const JsonReadOptions& options = {}) {
    JsonReader(options).Read(target, value);
}

// Read where the fast parser leaves the text; the few texts it refuses go through a document.
template <class T>
void Populate(T& target, std::string_view text, const JsonReadOptions& options = {}) {
    const JsonReader reader(options);
    if (std::optional<JsonNodeText> parsed = JsonNodeText::Parse(text)) {
        reader.Read(target, parsed->Root());
    } else {
        reader.Read(target, Parse(text));
    }
}

template <class T>
bool TryPopulate(T& target, std::string_view text, std::string* error = nullptr,
                 const JsonReadOptions& options = {}) {
    try {
        Populate(target, text, options);
        return true;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return false;
    }
}

template <class T, Document V>
T Deserialize(const V& value, const JsonReadOptions& options = {}) {
    T result{};
    Populate(result, value, options);
    return result;
}

template <class T>
T Deserialize(std::string_view text, const JsonReadOptions& options = {}) {
    T result{};
    Populate(result, text, options);
    return result;
}

}  // namespace Platform::Json
