#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/modules/ConfigRegistration.h"
#include "core/modules/SceneInjectAdapter.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Registers the config classes, then the config objects. The classes come from an explicit
// list in place of a scan for a marker: AddConfigClass<T, Interfaces...>() in the order the
// classes should register. Both forms are served under the class, the config roles it plays
// (ConfigRoles) and the interfaces named. The program's folders add their configs through
// Registry::Config instead; this adapter serves scenes that list config classes.
class ConfigsInjectAdapter final : public SceneInjectAdapter {
public:
    // Only read by design tools.
    std::string configFolderPath;

    template <class T, class... Interfaces>
    void AddConfigClass() {
        configClasses_.push_back(ConfigClass{Platform::DescribeType<T>(), std::is_abstract_v<T>,
                                             [](Platform::ContainerBuilder& builder) {
                                                 if constexpr (!std::is_abstract_v<T>) {
                                                     RegisterConfigClass<T, Interfaces...>(builder);
                                                 }
                                             }});
    }

    template <class T, class... Interfaces>
    void AddConfig(std::shared_ptr<T> config) {
        configList_.push_back([config = std::move(config)](Platform::ContainerBuilder& builder) {
            RegisterConfigInstance<Interfaces...>(builder, config);
        });
    }

    // The kept classes, in list order: the listed ones that are not abstract.
    std::vector<std::string> GetJsonConfigs() const;

    void Configure(Platform::ContainerBuilder& builder) override;

private:
    struct ConfigClass {
        std::string fullName;
        bool isAbstract;
        std::function<void(Platform::ContainerBuilder&)> registerClass;
    };

    std::vector<ConfigClass> configClasses_;
    std::vector<std::function<void(Platform::ContainerBuilder&)>> configList_;
};

}  // namespace ZazeZode::Core
