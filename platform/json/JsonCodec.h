#pragma once
// How each C++ type is written to and read from JSON. Built in: bool; integers (64-bit
// exact; a floating number or one out of the member's range is an error); float and double
// (round-trip text); std::string (UTF-8, repaired on writing); enumerations as numbers, or by
// name where they have names (JsonEnum.h);
// std::vector, std::map and std::unordered_map (replaced when read); std::optional (null is
// empty); JsonValue (as it is); records with VisitFields (filled in place); types with
// WriteJson/ReadJson members (their own form); std::shared_ptr and std::unique_ptr (tagged
// with "$type" through JsonTypes where the object's class differs from the declared one).
// Anything else: specialise JsonCodec<T>. Raw pointers, sets and tuples are left out. A
// reader's hook (JsonReadHook.h) is asked first about every value.
// Reading throws JsonError; writing never throws on data. No codec keeps state.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/JsonEnum.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonKey.h"
#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonTextWriter.h"
#include "platform/json/JsonTypes.h"
#include "platform/json/JsonValue.h"
#include "platform/types/TypeName.h"

namespace Platform {

// The extension point for types that cannot carry members of their own:
//   template <> struct JsonCodec<Color> {
//       static void Write(const Color& value, JsonValue& out);
//       static void Read(Color& target, const JsonValue& in, const JsonReader& reader);
//   };
template <class T>
struct JsonCodec {};

template <class Base>
class JsonTypes;

template <class T>
concept JsonCodecType = requires(const T& value, T& target, JsonValue& out, const JsonValue& in,
                                 const JsonReader& reader) {
    JsonCodec<T>::Write(value, out);
    JsonCodec<T>::Read(target, in, reader);
};

// A type that writes and reads its own form (masked numbers, keys).
template <class T>
concept JsonCustomForm = requires(const T& value, T& target, JsonValue& out, const JsonValue& in) {
    value.WriteJson(out);
    target.ReadJson(in);
};

// A custom form that can also write its text straight (the same text its WriteJson gives).
template <class T>
concept JsonCustomText = JsonCustomForm<T> && requires(const T& value, JsonTextWriter& out) {
    value.WriteJsonText(out);
};

// A custom form that also reads a parsed text's node where it lies.
template <class T>
concept JsonNodeForm = JsonCustomForm<T> && requires(T& target, const JsonNode& in) {
    target.ReadJson(in);
};

template <class T>
concept JsonVisitable = requires(T& target, JsonFields& fields) {
    target.VisitFields(fields);
};

template <class T>
concept JsonRecord = JsonCodecType<T> || JsonCustomForm<T> || JsonVisitable<T>;

namespace JsonDetail {

[[noreturn]] void Fail(std::string reason);
// "expected <what>, found <kind of token>"
[[noreturn]] void Mismatch(std::string_view expected, const JsonValue& found);
[[noreturn]] void OutOfRange(const JsonValue& found, std::type_index type);
[[noreturn]] void Mismatch(std::string_view expected, const JsonNode& found);
[[noreturn]] void OutOfRange(const JsonNode& found, std::type_index type);
// Makes "$type" the first member of an object that a custom form rebuilt.
void LeadWithTag(JsonValue& out, const std::string& tag);
void ReportUnregistered(std::type_index type, std::type_index base);
[[noreturn]] void UnknownTag(const std::string& tag, std::type_index base);
[[noreturn]] void MissingTag(std::type_index base);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool Unsupported = false;

template <class T>
concept Constructible = !std::is_abstract_v<T> && std::default_initializable<T>;

// What the readers ask of their input, a document's value or a parsed text's node alike.
inline const JsonValue& AsValue(const JsonValue& in) {
    return in;
}
inline JsonValue AsValue(const JsonNode& in) {
    return in.ToValue();
}
inline std::uint64_t UnsignedOf(const JsonValue& in) {
    return in.get_ref<const JsonValue::number_unsigned_t&>();
}
inline std::uint64_t UnsignedOf(const JsonNode& in) {
    return in.Unsigned();
}
inline std::int64_t IntegerOf(const JsonValue& in) {
    return in.get<std::int64_t>();
}
inline std::int64_t IntegerOf(const JsonNode& in) {
    return in.Integer();
}
inline double FloatOf(const JsonValue& in) {
    return in.get_ref<const JsonValue::number_float_t&>();
}
inline double FloatOf(const JsonNode& in) {
    return in.Float();
}
inline double NumberOf(const JsonValue& in) {
    return in.get<double>();
}
inline double NumberOf(const JsonNode& in) {
    return in.Number();
}
inline bool BoolOf(const JsonValue& in) {
    return in.get<bool>();
}
inline bool BoolOf(const JsonNode& in) {
    return in.Bool();
}
inline const std::string& TextOf(const JsonValue& in) {
    return in.get_ref<const std::string&>();
}
inline std::string_view TextOf(const JsonNode& in) {
    return in.Text();
}
// The member's value, or none.
inline const JsonValue* FindMember(const JsonValue& in, std::string_view name) {
    auto found = in.find(name);
    return found == in.end() ? nullptr : &*found;
}
inline std::optional<JsonNode> FindMember(const JsonNode& in, std::string_view name) {
    return in.Find(name);
}
template <class F>
void ForEachItem(const JsonValue& in, F&& read) {
    for (const JsonValue& item : in) read(item);
}
template <class F>
void ForEachItem(const JsonNode& in, F&& read) {
    JsonNode item;
    for (JsonNode::Items items = in.ItemsOf(); items.Next(item);) read(item);
}
// True where an object names a member twice (its document keeps one, at the first place).
bool RepeatsName(const JsonNode& in);

// Integers ---------------------------------------------------------------------------------

template <class T, class In>
void ReadInteger(T& target, const In& in, std::type_index type) {
    if (in.is_number_unsigned()) {
        const std::uint64_t value = UnsignedOf(in);
        if (!std::in_range<T>(value)) OutOfRange(in, type);
        target = static_cast<T>(value);
    } else if (in.is_number_integer()) {
        const std::int64_t value = IntegerOf(in);
        if (!std::in_range<T>(value)) OutOfRange(in, type);
        target = static_cast<T>(value);
    } else if (in.is_number_float()) {
        const double value = FloatOf(in);
        // Beyond 64 bits the parser gives a floating number; say what is really wrong.
        if (value >= 0x1p63 || value < -0x1p63) OutOfRange(in, type);
        Mismatch("an integer", in);
    } else {
        Mismatch("an integer", in);
    }
}

template <class T>
void WriteInteger(T value, JsonValue& out) {
    if constexpr (std::is_signed_v<T>) {
        out = static_cast<std::int64_t>(value);
    } else {
        out = static_cast<std::uint64_t>(value);
    }
}

template <class T, class In>
void ReadFloating(T& target, const In& in) {
    double value = 0;
    if (in.is_number()) {
        value = NumberOf(in);
    } else if (!in.is_string() || !JsonText::NonFinite(TextOf(in), value)) {
        Mismatch("a number", in);
    }
    if constexpr (std::is_same_v<T, float>) {
        // Up to half a step above the largest float still rounds to it, as its text does.
        constexpr double limit = 0x1.ffffffp127;
        if (std::isfinite(value) && std::fabs(value) >= limit) {
            OutOfRange(in, std::type_index(typeid(float)));
        }
    }
    target = static_cast<T>(value);
}

// Named enumerations -----------------------------------------------------------------------

// "not a value of <type>: <found>; one of A, B, C"
[[noreturn]] void NotAName(std::type_index type, std::string found,
                           const std::vector<std::string_view>& names);

template <NamedEnum E>
void WriteEnumName(E value, JsonValue& out) {
    for (const JsonEnumName<E>& entry : JsonEnumNames<E>::Values) {
        if (entry.value == value) {
            out = std::string(entry.name);
            return;
        }
    }
    WriteInteger(static_cast<std::underlying_type_t<E>>(value), out);  // no name: its number
}

template <NamedEnum E, class In>
void ReadEnumName(E& target, const In& in) {
    for (const JsonEnumName<E>& entry : JsonEnumNames<E>::Values) {
        const bool byName = in.is_string() && TextOf(in) == entry.name;
        const bool byNumber =
            in.is_number_integer() &&
            IntegerOf(in) ==
                static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(entry.value));
        if (byName || byNumber) {
            target = entry.value;
            return;
        }
    }
    if (!in.is_string() && !in.is_number_integer()) Mismatch("a name", in);
    // The names are gathered only for the error.
    std::vector<std::string_view> names;
    for (const JsonEnumName<E>& entry : JsonEnumNames<E>::Values) names.push_back(entry.name);
    NotAName(std::type_index(typeid(E)), AsValue(in).dump(), names);
}

// Containers -------------------------------------------------------------------------------

template <class Vector>
void WriteVector(const Vector& values, JsonValue& out) {
    out = JsonValue::array();
    auto& array = out.get_ref<JsonValue::array_t&>();
    array.reserve(values.size());
    for (const auto& value : values) {
        array.emplace_back();
        WriteValue(value, array.back());
    }
}

template <class Vector, class In>
void ReadVector(Vector& target, const In& in, const JsonReader& reader) {
    if (!in.is_array()) Mismatch("a list", in);
    Vector fresh;
    fresh.reserve(in.size());
    std::size_t index = 0;
    ForEachItem(in, [&](const In& item) {
        typename Vector::value_type element{};
        AtIndex(index++, [&] { ReadValue(element, item, reader); });
        fresh.push_back(std::move(element));
    });
    target = std::move(fresh);  // the old list stays whole if any element fails
}

template <class Map>
void WriteMap(const Map& values, JsonValue& out) {
    using Key = typename Map::key_type;
    static_assert(JsonKeyType<Key>, "no JsonKey for this map's key type");
    out = JsonValue::object();
    auto& object = out.get_ref<JsonValue::object_t&>();
    if constexpr (std::same_as<Key, std::string>) object.reserve(values.size());
    for (const auto& [key, value] : values) {
        if constexpr (std::same_as<Key, std::string>) {
            // The keys of a map differ, so they need no search; repaired ones might not.
            if (JsonText::IsValidUtf8(key)) {
                object.emplace_back(key, JsonValue());
                WriteValue(value, object.back().second);
                continue;
            }
        }
        WriteValue(value, out[JsonText::ToValidUtf8(JsonKey<Key>::ToText(key))]);
    }
}

template <class Map, class In>
void ReadMapMember(Map& fresh, std::string_view text, const In& item, const JsonReader& reader) {
    using Key = typename Map::key_type;
    AtMember(text, [&] {
        Key key{};
        if (!JsonKey<Key>::FromText(text, key)) Fail("not a key of " + DescribeType<Key>());
        typename Map::mapped_type value{};
        ReadValue(value, item, reader);
        fresh.insert_or_assign(std::move(key), std::move(value));
    });
}

template <class Map, class In>
void ReadMap(Map& target, const In& in, const JsonReader& reader) {
    using Key = typename Map::key_type;
    static_assert(JsonKeyType<Key>, "no JsonKey for this map's key type");
    if (!in.is_object()) Mismatch("an object", in);
    Map fresh;
    if constexpr (std::same_as<In, JsonNode>) {
        // A repeated name is read as its document holds it: once, in its first place.
        if (RepeatsName(in)) return ReadMap(target, in.ToValue(), reader);
        std::string_view text;
        JsonNode item;
        for (JsonNode::Members members = in.MembersOf(); members.Next(text, item);) {
            ReadMapMember(fresh, text, item, reader);
        }
    } else {
        for (const auto& [text, item] : in.template get_ref<const JsonValue::object_t&>()) {
            ReadMapMember(fresh, text, item, reader);
        }
    }
    target = std::move(fresh);
}

template <class T, class In>
void ReadOptional(std::optional<T>& target, const In& in, const JsonReader& reader) {
    if (in.is_null()) {
        target.reset();
    } else if (target.has_value() && !reader.Options().ReplaceObjects) {
        ReadValue(*target, in, reader);
    } else {
        T fresh{};
        ReadValue(fresh, in, reader);
        target = std::move(fresh);
    }
}

// Pointers ---------------------------------------------------------------------------------

template <class Base>
void WritePointee(const Base& value, JsonValue& out) {
    if constexpr (std::is_polymorphic_v<Base>) {
        const std::type_index type(typeid(value));
        if (type != std::type_index(typeid(Base))) {
            if (const auto* entry = JsonTypes<Base>::FindByType(type)) {
                out = JsonValue::object();
                out["$type"] = entry->Tag;
                entry->Write(value, out);
                LeadWithTag(out, entry->Tag);
                return;
            }
            ReportUnregistered(type, std::type_index(typeid(Base)));
        }
    }
    if constexpr (std::is_abstract_v<Base> && !JsonRecord<Base>) {
        out = nullptr;
    } else {
        // A virtual VisitFields still writes the members of an unregistered class.
        WriteValue(value, out);
    }
}

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// A shared object takes its count in the same allocation.
template <class Pointer>
Pointer MakePointer() {
    using Base = typename Pointer::element_type;
    if constexpr (IsShared<Pointer>::value) {
        return std::make_shared<Base>();
    } else {
        return std::make_unique<Base>();
    }
}

template <class Base, class In>
void ReadEntry(const typename JsonTypes<Base>::Entry& entry, Base& target, const In& in,
               const JsonReader& reader) {
    if constexpr (std::same_as<In, JsonNode>) {
        entry.ReadNode(target, in, reader);
    } else {
        entry.Read(target, in, reader);
    }
}

template <class Pointer, class In>
void ReadPointer(Pointer& target, const In& in, const JsonReader& reader) {
    using Base = typename Pointer::element_type;
    const bool replace = reader.Options().ReplaceObjects;
    if (in.is_null()) {
        target.reset();
        return;
    }
    if constexpr (!std::is_polymorphic_v<Base>) {
        if (target && !replace) {
            ReadValue(*target, in, reader);
        } else {
            Pointer fresh = MakePointer<Pointer>();
            ReadValue(*fresh, in, reader);
            target = std::move(fresh);
        }
    } else {
        using Entry = typename JsonTypes<Base>::Entry;
        if (!in.is_object()) Mismatch("an object or null", in);
        const Entry* entry = nullptr;  // none: the declared class itself
        const auto tag = FindMember(in, "$type");
        if (tag) {
            entry = AtMember("$type", [&]() -> const Entry* {
                if (!tag->is_string()) Mismatch("a type name", *tag);
                const std::string_view text = TextOf(*tag);
                if (const Entry* found = JsonTypes<Base>::FindByTag(text)) return found;
                if constexpr (NamedType<Base> && Constructible<Base>) {
                    if (text == TypeNameOf<Base>().Tag()) return nullptr;
                }
                UnknownTag(std::string(text), std::type_index(typeid(Base)));
            });
        } else if constexpr (!Constructible<Base>) {
            MissingTag(std::type_index(typeid(Base)));
        }
        const std::type_index type = entry ? entry->Type : std::type_index(typeid(Base));
        if (target && !replace && std::type_index(typeid(*target)) == type) {
            if (entry) {
                ReadEntry(*entry, *target, in, reader);
            } else if constexpr (Constructible<Base>) {
                ReadValue(*target, in, reader);
            }
            return;
        }
        // Built aside, so a failure leaves the member as it was.
        Pointer fresh;
        if (entry) {
            if constexpr (IsShared<Pointer>::value) {
                fresh = entry->CreateShared();
            } else {
                fresh = entry->Create();
            }
            ReadEntry(*entry, *fresh, in, reader);
        } else if constexpr (Constructible<Base>) {
            fresh = MakePointer<Pointer>();
            ReadValue(*fresh, in, reader);
        }
        target = std::move(fresh);
    }
}

// Dispatch ---------------------------------------------------------------------------------

template <class T>
void WriteValue(const T& value, JsonValue& out) {
    if constexpr (JsonCodecType<T>) {
        JsonCodec<T>::Write(value, out);
    } else if constexpr (std::same_as<T, JsonValue>) {
        out = value;
    } else if constexpr (std::same_as<T, bool>) {
        out = value;
    } else if constexpr (NamedEnum<T>) {
        WriteEnumName(value, out);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(value, out);
    } else if constexpr (std::same_as<T, float>) {
        out = JsonText::FloatValue(value);
    } else if constexpr (std::same_as<T, double>) {
        out = JsonText::DoubleValue(value);
    } else if constexpr (std::same_as<T, std::string>) {
        out = JsonText::StringValue(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteValue(*value, out);
        } else {
            out = nullptr;
        }
    } else if constexpr (IsVector<T>::value) {
        WriteVector(value, out);
    } else if constexpr (IsMap<T>::value) {
        WriteMap(value, out);
    } else if constexpr (IsPointer<T>::value) {
        if (value) {
            WritePointee(*value, out);
        } else {
            out = nullptr;
        }
    } else if constexpr (JsonCustomForm<T>) {
        value.WriteJson(out);
    } else if constexpr (JsonVisitable<T>) {
        JsonFields fields(out);
        // One visit function serves both directions; writing only reads the members.
        const_cast<T&>(value).VisitFields(fields);
    } else {
        static_assert(Unsupported<T>,
                      "no JSON codec: give the type VisitFields, WriteJson and ReadJson, or a "
                      "JsonCodec specialisation");
    }
}

// Text -------------------------------------------------------------------------------------
// The same forms as above, written straight to text; the forms written by functions that fill
// a document (codecs, custom forms) are built as small documents and written as they are.

template <class T>
void WriteIntegerText(T value, JsonTextWriter& out) {
    if constexpr (std::is_signed_v<T>) {
        out.Integer(static_cast<std::int64_t>(value));
    } else {
        out.Unsigned(static_cast<std::uint64_t>(value));
    }
}

void WriteDoubleText(double value, JsonTextWriter& out);
void WriteFloatText(float value, JsonTextWriter& out);

template <class Derived, class Entry>
void WriteTaggedText(const Derived& value, const Entry& entry, JsonTextWriter& out) {
    if constexpr (JsonVisitable<Derived> && !JsonCodecType<Derived> && !JsonCustomForm<Derived>) {
        out.BeginObject();
        out.Name("$type");
        out.String(entry.Tag);
        JsonFields fields(out);
        const_cast<Derived&>(value).VisitFields(fields);
        out.EndObject();
    } else {
        JsonValue tagged = JsonValue::object();
        tagged["$type"] = entry.Tag;
        WriteValue(value, tagged);
        LeadWithTag(tagged, entry.Tag);
        out.Value(tagged);
    }
}

template <class Base>
void WritePointeeText(const Base& value, JsonTextWriter& out) {
    if constexpr (std::is_polymorphic_v<Base>) {
        const std::type_index type(typeid(value));
        if (type != std::type_index(typeid(Base))) {
            if (const auto* entry = JsonTypes<Base>::FindByType(type)) {
                entry->WriteText(value, *entry, out);
                return;
            }
            ReportUnregistered(type, std::type_index(typeid(Base)));
        }
    }
    if constexpr (std::is_abstract_v<Base> && !JsonRecord<Base>) {
        out.Null();
    } else {
        WriteText(value, out);
    }
}

template <class Map>
void WriteMapText(const Map& values, JsonTextWriter& out) {
    using Key = typename Map::key_type;
    static_assert(JsonKeyType<Key>, "no JsonKey for this map's key type");
    out.BeginObject();
    for (const auto& [key, value] : values) {
        if constexpr (std::same_as<Key, std::string>) {
            // The keys of a map differ; repaired ones might not.
            if (JsonText::IsValidUtf8(key)) {
                out.Name(key, true);
                WriteText(value, out);
                continue;
            }
        }
        out.Name(JsonText::ToValidUtf8(JsonKey<Key>::ToText(key)));
        WriteText(value, out);
    }
    out.EndObject();
}

template <class T>
void WriteText(const T& value, JsonTextWriter& out) {
    if constexpr (JsonCodecType<T>) {
        JsonValue written;
        JsonCodec<T>::Write(value, written);
        out.Value(written);
    } else if constexpr (std::same_as<T, JsonValue>) {
        out.Value(value);
    } else if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (NamedEnum<T>) {
        for (const JsonEnumName<T>& entry : JsonEnumNames<T>::Values) {
            if (entry.value == value) {
                out.String(entry.name);
                return;
            }
        }
        WriteIntegerText(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (std::is_enum_v<T>) {
        WriteIntegerText(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (std::is_integral_v<T>) {
        WriteIntegerText(value, out);
    } else if constexpr (std::same_as<T, float>) {
        WriteFloatText(value, out);
    } else if constexpr (std::same_as<T, double>) {
        WriteDoubleText(value, out);
    } else if constexpr (std::same_as<T, std::string>) {
        out.String(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteText(*value, out);
        } else {
            out.Null();
        }
    } else if constexpr (IsVector<T>::value) {
        out.BeginArray();
        for (const auto& item : value) WriteText(item, out);
        out.EndArray();
    } else if constexpr (IsMap<T>::value) {
        WriteMapText(value, out);
    } else if constexpr (IsPointer<T>::value) {
        if (value) {
            WritePointeeText(*value, out);
        } else {
            out.Null();
        }
    } else if constexpr (JsonCustomText<T>) {
        value.WriteJsonText(out);
    } else if constexpr (JsonCustomForm<T>) {
        JsonValue written;
        value.WriteJson(written);
        out.Value(written);
    } else if constexpr (JsonVisitable<T>) {
        out.BeginObject();
        JsonFields fields(out);
        const_cast<T&>(value).VisitFields(fields);
        out.EndObject();
    } else {
        static_assert(Unsupported<T>,
                      "no JSON codec: give the type VisitFields, WriteJson and ReadJson, or a "
                      "JsonCodec specialisation");
    }
}

template <class T, class In>
void ReadValue(T& target, const In& in, const JsonReader& reader) {
    if constexpr (std::same_as<In, JsonNode>) {
        // A hook is asked about documents: the value is read as one.
        if (reader.Hook()) return ReadValue(target, in.ToValue(), reader);
    } else if (const IJsonReadHook* hook = reader.Hook()) {
        if (Guarded(
                [&] { return hook->TryRead(std::type_index(typeid(T)), &target, in, reader); })) {
            return;
        }
    }
    if constexpr (JsonCodecType<T>) {
        const JsonValue& value = AsValue(in);
        Guarded([&] { JsonCodec<T>::Read(target, value, reader); });
    } else if constexpr (std::same_as<T, JsonValue>) {
        target = AsValue(in);
    } else if constexpr (std::same_as<T, bool>) {
        if (!in.is_boolean()) Mismatch("a truth value", in);
        target = BoolOf(in);
    } else if constexpr (NamedEnum<T>) {
        ReadEnumName(target, in);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadInteger(number, in, std::type_index(typeid(T)));
        target = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(target, in, std::type_index(typeid(T)));
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadFloating(target, in);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!in.is_string()) Mismatch("a text", in);
        target = TextOf(in);
    } else if constexpr (IsOptional<T>::value) {
        ReadOptional(target, in, reader);
    } else if constexpr (IsVector<T>::value) {
        ReadVector(target, in, reader);
    } else if constexpr (IsMap<T>::value) {
        ReadMap(target, in, reader);
    } else if constexpr (IsPointer<T>::value) {
        ReadPointer(target, in, reader);
    } else if constexpr (JsonCustomForm<T>) {
        if constexpr (std::same_as<In, JsonNode> && JsonNodeForm<T>) {
            Guarded([&] { target.ReadJson(in); });
        } else {
            const JsonValue& value = AsValue(in);
            Guarded([&] { target.ReadJson(value); });
        }
    } else if constexpr (JsonVisitable<T>) {
        if (!in.is_object()) Mismatch("an object", in);
        if constexpr (std::same_as<In, JsonNode>) {
            const JsonNodeMembers members(in);
            JsonFields fields(members, reader);
            target.VisitFields(fields);
        } else {
            JsonFields fields(in, reader);
            target.VisitFields(fields);
        }
    } else {
        static_assert(Unsupported<T>,
                      "no JSON codec: give the type VisitFields, WriteJson and ReadJson, or a "
                      "JsonCodec specialisation");
    }
}

template <class T, class In>
void ReadMember(T& member, const In& in, const JsonReader& reader) {
    if constexpr (JsonVisitable<T> && !JsonCodecType<T> && !JsonCustomForm<T> &&
                  std::default_initializable<T> && std::is_move_assignable_v<T>) {
        if (reader.Options().ReplaceObjects) {
            T fresh{};
            ReadValue(fresh, in, reader);
            member = std::move(fresh);
            return;
        }
    }
    ReadValue(member, in, reader);
}

}  // namespace JsonDetail
}  // namespace Platform
