#pragma once

#include <memory>
#include <type_traits>

#include "core/configs/BaseConfig.h"
#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/configs/IJsonLoader.h"
#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Core {

// Registers an existing config object under its class, the config roles it has (BaseConfig,
// IJsonConfig, IJsonLoader, IConfig) and the interfaces named, so the configs manager fills
// and initialises it like every other config.
template <class... Interfaces, class T>
Platform::RegistrationBuilder<T> RegisterConfigInstance(Platform::ContainerBuilder& builder,
                                                        std::shared_ptr<T> config) {
    Platform::RegistrationBuilder<T> registration = builder.RegisterInstance(std::move(config));
    if constexpr (std::is_base_of_v<BaseConfig, T>) registration.template As<BaseConfig>();
    if constexpr (std::is_base_of_v<IJsonConfig, T>) registration.template As<IJsonConfig>();
    if constexpr (std::is_base_of_v<IJsonLoader, T>) registration.template As<IJsonLoader>();
    if constexpr (std::is_base_of_v<IConfig, T>) registration.template As<IConfig>();
    registration.template As<Interfaces...>();
    return registration;
}

}  // namespace ZazeZode::Core
