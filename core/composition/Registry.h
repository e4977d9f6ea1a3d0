#pragma once
// What the program's folders add to it. Each folder that brings configs, component classes,
// "$type" tags, key kinds, role types or screens has one Register function, and the
// composition calls them in one written order (docs/startup.md), which is also the order in
// which the container hands out every sequence of a role and the managers start:
//
//   void BoardSlotsRegistration::Register(Core::Registry& registry) {
//       registry.Config<FieldsConfig>();                     // filled from configs/<Key>.json
//       registry.Type<SlotsManager, ISlotsManager>();        // one object, built on first use
//       registry.Type<SlotsState>();                         // a saved state: a role found itself
//       registry.Component<SlotController>();               // nameable in prefabs
//       registry.JsonTypes<IReward, FieldReward>();          // "$type" tags under a base
//       registry.KeyKind<FieldKey>();                        // resolvable by its short name
//       registry.Screen(ScreenKeys::AlertOrder::StorageScreen, "StorageScreen",
//                       GameOrderKeys::AlertOrder, "prefabs/screens/StorageScreen");
//       registry.Order(GameOrderKeys::OfflineIncome, "OfflineIncome", "TutorialOrder");
//   }
//
// A type or config is served under its class, each role of FrameworkRoles it derives, and
// the interfaces named on its line (game roles, service interfaces). "$type" tags and key
// kinds go into their process-wide registries at once; the rest is kept until the
// composition applies it. Registering one class, config or screen key twice is a
// programmer's fault and throws std::logic_error.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/composition/ConfigSet.h"
#include "core/composition/FrameworkRoles.h"
#include "core/composition/RegisteredScreen.h"
#include "core/composition/ServedObject.h"
#include "core/keys/KeyGenerateUtils.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/json/JsonTypes.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

class Registry {
public:
    struct TypeEntry {
        ServedClass Class;
        void (*Register)(Platform::ContainerBuilder& builder);
        // The container's object, pointing at the class.
        std::shared_ptr<void> (*Resolve)(Platform::IObjectResolver& resolver);
    };

    // A config: a fresh object per composition, filled by the configs manager from the text
    // named by its Key and initialised in registration order.
    template <class T, class... Interfaces>
    Registry& Config() {
        static_assert(std::is_base_of_v<IJsonConfig, T>, "a config is an IJsonConfig");
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "a config is made without arguments");
        CheckInterfaces<T, Interfaces...>();
        Claim(std::type_index(typeid(T)), "config");
        configs_.push_back(ConfigFactory{
            ClassOf<T>(), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
            [](const std::shared_ptr<void>& object) -> std::shared_ptr<IJsonConfig> {
                return std::static_pointer_cast<T>(object);
            },
            [](Platform::ContainerBuilder& builder, const std::shared_ptr<void>& object) {
                auto registration = builder.RegisterInstance(std::static_pointer_cast<T>(object));
                ServeRoles<T>(registration, FrameworkRoles{});
                registration.template As<Interfaces...>();
            },
            UpdateScriptFilesOf<T>()});
        return *this;
    }

    // A single instance the container builds on first use (through a constructor taking
    // IObjectResolver&, or the default one, then Inject).
    template <class T, class... Interfaces>
    Registry& Type() {
        static_assert(!std::is_abstract_v<T>, "only concrete classes are registered");
        CheckInterfaces<T, Interfaces...>();
        Claim(std::type_index(typeid(T)), "type");
        types_.push_back(
            TypeEntry{ClassOf<T>(),
                      [](Platform::ContainerBuilder& builder) {
                          auto registration = builder.Register<T>();
                          ServeRoles<T>(registration, FrameworkRoles{});
                          registration.template As<Interfaces...>();
                      },
                      [](Platform::IObjectResolver& resolver) -> std::shared_ptr<void> {
                          return resolver.Resolve<T>();
                      }});
        return *this;
    }

    // A component class prefabs may name by its "$type" tag.
    template <class T>
    Registry& Component() {
        components_.push_back(
            [](Platform::ComponentRegistry& registry) { registry.template Register<T>(); });
        return *this;
    }

    // Classes a member declared as Base may hold, under their "$type" tags.
    template <class Base, class... Derived>
    Registry& JsonTypes() {
        (Platform::JsonTypes<Base>::template Register<Derived>(), ...);
        return *this;
    }

    // A key kind the tools resolve by its short name.
    template <class K>
    Registry& KeyKind() {
        KeyGenerateUtils::RegisterKeyType<K>();
        return *this;
    }

    // A screen loaded by address on first show.
    Registry& Screen(ScreenKey key, std::string title, OrderKey order, std::string address);
    // A display layer, stacked right above the registered layer titled placedAbove, or over
    // all of them when that is empty.
    Registry& Order(OrderKey key, std::string title, std::string_view placedAbove = {});

    // One fresh object of each config, in registration order.
    ConfigSet MakeConfigs() const;
    // Every type in registration order.
    void RegisterTypes(Platform::ContainerBuilder& builder) const;
    void RegisterComponents(Platform::ComponentRegistry& registry) const;

    const std::vector<TypeEntry>& Types() const { return types_; }
    const std::vector<RegisteredScreen>& Screens() const { return screens_; }
    // Lowest first.
    const std::vector<RegisteredOrder>& Orders() const { return orders_; }

private:
    struct ConfigFactory {
        ServedClass Class;
        std::shared_ptr<void> (*Create)();
        std::shared_ptr<IJsonConfig> (*AsJson)(const std::shared_ptr<void>& object);
        void (*Register)(Platform::ContainerBuilder& builder, const std::shared_ptr<void>& object);
        void (*UpdateScriptFiles)(const std::shared_ptr<void>& object);
    };

    // A config that owns a key family offers UpdateScriptFiles; the build's key table
    // generator calls it on every config that has one.
    template <class T>
    static constexpr auto UpdateScriptFilesOf() {
        using Hook = void (*)(const std::shared_ptr<void>&);
        if constexpr (requires(const T& config) { config.UpdateScriptFiles(); }) {
            return Hook([](const std::shared_ptr<void>& object) {
                static_cast<const T*>(object.get())->UpdateScriptFiles();
            });
        } else {
            return Hook(nullptr);
        }
    }

    template <class T>
    static ServedClass ClassOf() {
        return ServedClass{Platform::DescribeType<T>(), std::type_index(typeid(T)),
                           &ThrowAsClass<T>};
    }

    template <class T, class... Interfaces>
    static void CheckInterfaces() {
        static_assert((std::is_convertible_v<T*, Interfaces*> && ...),
                      "a listed interface is not a public base of the class");
    }

    void Claim(std::type_index type, const char* what);

    std::vector<ConfigFactory> configs_;
    std::vector<TypeEntry> types_;
    std::vector<std::type_index> claimed_;
    std::vector<std::function<void(Platform::ComponentRegistry&)>> components_;
    std::vector<RegisteredScreen> screens_;
    std::vector<RegisteredOrder> orders_;
};

}  // namespace ZazeZode::Core
