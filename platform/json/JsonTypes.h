#pragma once
// The closed set of classes that a member declared as Base (a std::shared_ptr<Base> or
// std::unique_ptr<Base>) may hold, each under its "$type" tag ("Namespace.Class, Module").
// Filled explicitly at start-up, before any reading or writing:
//   JsonTypes<IOfferTrigger>::Register<LevelOfferTrigger>();
// A tag that is not registered is never turned into a class. Each declared type has its own
// set: a member declared as an intermediate class looks in that class's set.

#include <deque>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/types/TypeName.h"
#include "platform/types/TypeRegistry.h"

namespace Platform {

namespace JsonDetail {
void ReportDuplicateTag(std::string_view tag, std::type_index base);
}  // namespace JsonDetail

template <class Base>
class JsonTypes {
public:
    struct Entry {
        std::string Tag;
        std::type_index Type;
        std::unique_ptr<Base> (*Create)();
        // The same, its count in the object's allocation.
        std::shared_ptr<Base> (*CreateShared)();
        void (*Write)(const Base& value, JsonValue& out);
        // The tagged object as text: "$type" first, as WritePointee builds it.
        void (*WriteText)(const Base& value, const Entry& entry, JsonTextWriter& out);
        void (*Read)(Base& target, const JsonValue& in, const JsonReader& reader);
        void (*ReadNode)(Base& target, const JsonNode& in, const JsonReader& reader);
    };

    template <class Derived>
    static void Register() {
        static_assert(std::is_polymorphic_v<Base>, "a tagged base needs a virtual member");
        static_assert(std::is_base_of_v<Base, Derived>, "registered class must derive the base");
        static_assert(NamedType<Derived>, "name the registered class with BUNKER_TYPE");
        static_assert(!std::is_abstract_v<Derived> && std::is_default_constructible_v<Derived>,
                      "a registered class must be constructible without arguments");
        TypeRegistry::Add<Derived>();
        Add(Entry{TypeNameOf<Derived>().Tag(), std::type_index(typeid(Derived)), &CreateAs<Derived>,
                  &CreateSharedAs<Derived>, &WriteAs<Derived>, &WriteTextAs<Derived>,
                  &ReadAs<Derived, JsonValue>, &ReadAs<Derived, JsonNode>});
    }

    static const Entry* FindByTag(std::string_view tag) {
        State& state = Instance();
        std::shared_lock lock(state.mutex);
        auto found = state.byTag.find(tag);
        return found == state.byTag.end() ? nullptr : found->second;
    }

    static const Entry* FindByType(std::type_index type) {
        State& state = Instance();
        std::shared_lock lock(state.mutex);
        auto found = state.byType.find(type);
        return found == state.byType.end() ? nullptr : found->second;
    }

private:
    struct State {
        std::shared_mutex mutex;
        std::deque<Entry> entries;  // a deque keeps entries in place as it grows
        std::unordered_map<std::string_view, const Entry*> byTag;
        std::unordered_map<std::type_index, const Entry*> byType;
    };

    // One set per declared type for the whole process: the closed registry the tags need.
    static State& Instance() {
        static State state;
        return state;
    }

    static void Add(Entry entry) {
        State& state = Instance();
        std::unique_lock lock(state.mutex);
        if (state.byType.contains(entry.Type)) return;
        if (state.byTag.contains(entry.Tag)) {
            JsonDetail::ReportDuplicateTag(entry.Tag, std::type_index(typeid(Base)));
            return;
        }
        const Entry& stored = state.entries.emplace_back(std::move(entry));
        state.byTag.emplace(stored.Tag, &stored);
        state.byType.emplace(stored.Type, &stored);
    }

    template <class Derived, class From>
    static Derived& Downcast(From& value) {
        if constexpr (requires { static_cast<Derived&>(value); }) {
            return static_cast<Derived&>(value);
        } else {
            return dynamic_cast<Derived&>(value);  // behind a virtual base
        }
    }

    template <class Derived>
    static std::unique_ptr<Base> CreateAs() {
        return std::make_unique<Derived>();
    }

    template <class Derived>
    static std::shared_ptr<Base> CreateSharedAs() {
        return std::make_shared<Derived>();
    }

    template <class Derived>
    static void WriteAs(const Base& value, JsonValue& out) {
        JsonDetail::WriteValue(Downcast<const Derived>(value), out);
    }

    template <class Derived>
    static void WriteTextAs(const Base& value, const Entry& entry, JsonTextWriter& out) {
        JsonDetail::WriteTaggedText(Downcast<const Derived>(value), entry, out);
    }

    template <class Derived, class In>
    static void ReadAs(Base& target, const In& in, const JsonReader& reader) {
        JsonDetail::ReadValue(Downcast<Derived>(target), in, reader);
    }
};

}  // namespace Platform

// The codecs that Register instantiates for each class.
#include "platform/json/JsonCodec.h"
