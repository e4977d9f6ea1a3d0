#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/composition/ServedObject.h"
#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Core {

// One fresh object of every config a Registry lists, in its order: what the root container
// serves, and what tools and tests read a content folder into.
//
//   Core::ConfigSet configs = registry.MakeConfigs();
//   Core::ConfigsManager manager(folder, configs.Configs(), configs.JsonConfigs());
//   std::shared_ptr<MergeConfig> merge = configs.Get<MergeConfig>();
class ConfigSet {
public:
    struct Entry {
        ServedClass Class;
        // Points at the class.
        std::shared_ptr<void> Object;
        std::shared_ptr<IJsonConfig> Json;
        void (*Register)(Platform::ContainerBuilder& builder, const std::shared_ptr<void>& object);
        // Hands the key table its rows name to the table generator; null for a config that
        // owns no key family.
        void (*UpdateScriptFiles)(const std::shared_ptr<void>& object);
    };

    void Add(Entry entry) { entries_.push_back(std::move(entry)); }

    // The config of exactly that class; null when the registry has none.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const Entry& entry : entries_) {
            if (entry.Class.Type == std::type_index(typeid(T))) {
                return std::static_pointer_cast<T>(entry.Object);
            }
        }
        return nullptr;
    }

    // Puts config in the place of the object of its class (a test's own text in place of the
    // shipped one); false when the set has no config of that class.
    template <class T>
    bool Replace(std::shared_ptr<T> config) {
        for (Entry& entry : entries_) {
            if (entry.Class.Type == std::type_index(typeid(T))) {
                entry.Json = config;
                entry.Object = std::move(config);
                return true;
            }
        }
        return false;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::shared_ptr<IConfig>> Configs() const;
    std::vector<std::shared_ptr<IJsonConfig>> JsonConfigs() const;

    // Each under its class, the config roles it plays and the interfaces its line named.
    void Register(Platform::ContainerBuilder& builder) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace ZazeZode::Core
