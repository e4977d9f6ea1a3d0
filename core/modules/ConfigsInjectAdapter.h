#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/configs/IJsonLoader.h"
#include "core/modules/SceneInjectAdapter.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Registers the config classes, then the config objects. The classes come from an explicit
// list in place of a scan for a marker: AddConfigClass<T, Interfaces...>() in the order the
// classes should register. Both forms are served under the class, the config roles it has
// (BaseConfig, IJsonConfig, IJsonLoader, IConfig) and the interfaces named.
class ConfigsInjectAdapter final : public SceneInjectAdapter {
public:
    // Only read by design tools.
    std::string configFolderPath;

    template <class T, class... Interfaces>
    void AddConfigClass() {
        configClasses_.push_back(ConfigClass{Platform::DescribeType<T>(), std::is_abstract_v<T>,
                                             [](Platform::ContainerBuilder& builder) {
                                                 if constexpr (!std::is_abstract_v<T>) {
                                                     ServeAs<T, Interfaces...>(
                                                         builder.Register<T>());
                                                 }
                                             }});
    }

    template <class T, class... Interfaces>
    void AddConfig(std::shared_ptr<T> config) {
        configList_.push_back([config = std::move(config)](Platform::ContainerBuilder& builder) {
            ServeAs<T, Interfaces...>(builder.RegisterInstance(config));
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

    template <class T, class... Interfaces>
    static void ServeAs(Platform::RegistrationBuilder<T> registration) {
        if constexpr (std::is_base_of_v<BaseConfig, T>) registration.template As<BaseConfig>();
        if constexpr (std::is_base_of_v<IJsonConfig, T>) registration.template As<IJsonConfig>();
        if constexpr (std::is_base_of_v<IJsonLoader, T>) registration.template As<IJsonLoader>();
        if constexpr (std::is_base_of_v<IConfig, T>) registration.template As<IConfig>();
        registration.template As<Interfaces...>();
    }

    std::vector<ConfigClass> configClasses_;
    std::vector<std::function<void(Platform::ContainerBuilder&)>> configList_;
};

}  // namespace ZazeZode::Core
