#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/start/GameRoles.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell {

// The game's own types in registration order, each a single instance under its class and the
// interfaces listed with it. C++ has no scan of a program's types, so the list is explicit;
// what a scan would have found by itself is kept checkable: each entry knows which checked
// interfaces its class implements and can tell whether a container serves it under them.
class GameTypeList {
public:
    struct Interface {
        std::string name;
        bool implemented = false;
        bool declared = false;
        // Whether the object is among the container's objects of this interface.
        std::function<bool(Platform::IObjectResolver&, const std::shared_ptr<void>&)> served;
    };
    struct Entry {
        std::string name;
        // It implements one of the composition's roles.
        bool playsARole = false;
        std::vector<Interface> interfaces;
        std::function<void(Platform::ContainerBuilder&)> registerType;
        // The container's object, pointing at the class.
        std::function<std::shared_ptr<void>(Platform::IObjectResolver&)> resolve;
    };

    template <class T, class... Interfaces>
    GameTypeList& Add() {
        static_assert(!std::is_abstract_v<T>, "only concrete classes are registered");
        static_assert((std::is_base_of_v<Interfaces, T> && ...),
                      "a listed interface is not one of the class's bases");
        Entry entry;
        entry.name = Platform::DescribeType<T>();
        entry.playsARole = PlaysARole<T>(GameCompositionRoles{});
        AddInterfaces<T, Interfaces...>(entry, GameCheckedInterfaces{});
        entry.registerType = [](Platform::ContainerBuilder& builder) {
            builder.Register<T>().template As<Interfaces...>();
        };
        entry.resolve = [](Platform::IObjectResolver& resolver) -> std::shared_ptr<void> {
            return resolver.Resolve<T>();
        };
        entries_.push_back(std::move(entry));
        return *this;
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    void Register(Platform::ContainerBuilder& builder) const {
        for (const Entry& entry : entries_) entry.registerType(builder);
    }

    // "Class: Interface implemented but not listed" (or the reverse) for every entry whose
    // list differs from its class, and "Class: plays no role" for a class the game would
    // not have picked up.
    std::vector<std::string> Mismatches() const;
    // The same against a built container: "Class: not served as Interface" for each checked
    // interface of a class under which the container does not hand out its object.
    std::vector<std::string> Mismatches(Platform::IObjectResolver& resolver) const;

private:
    template <class T, class... Roles>
    static bool PlaysARole(RoleList<Roles...> /*roles*/) {
        return (std::is_base_of_v<Roles, T> || ...);
    }

    template <class T, class... Interfaces, class... Checked>
    static void AddInterfaces(Entry& entry, RoleList<Checked...> /*checked*/) {
        (entry.interfaces.push_back(MakeInterface<T, Checked, Interfaces...>()), ...);
    }

    template <class T, class Checked, class... Interfaces>
    static Interface MakeInterface() {
        Interface item;
        item.name = Platform::DescribeType<Checked>();
        item.implemented = std::is_base_of_v<Checked, T>;
        item.declared = (std::is_same_v<Checked, Interfaces> || ...);
        item.served = [](Platform::IObjectResolver& resolver, const std::shared_ptr<void>& object) {
            if constexpr (std::is_base_of_v<Checked, T>) {
                const Checked* asInterface = static_cast<T*>(object.get());
                for (const std::shared_ptr<Checked>& served : resolver.ResolveAll<Checked>()) {
                    if (served.get() == asInterface) return true;
                }
            }
            return false;
        };
        return item;
    }

    std::vector<Entry> entries_;
};

// The game's types, in the order the game's managers start.
const GameTypeList& GameTypes();

}  // namespace Tarnwell
