#pragma once

#include <memory>

#include "core/configs/BaseConfig.h"
#include "core/configs/IConfig.h"
#include "core/configs/IEntityConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/configs/IJsonLoader.h"
#include "core/contracts/currency/ICurrencyConfig.h"
#include "core/modules/RoleList.h"
#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Core {

// The roles a config may play: the configs manager fills every IJsonConfig and initialises
// every IConfig; the rest are looked up by those who read the config.
using ConfigRoles =
    RoleList<BaseConfig, IConfig, IJsonConfig, IJsonLoader, IEntityConfig, ICurrencyConfig>;

// Registers an existing config object (or, below, a config class the container builds) under
// its class, each config role it plays and the interfaces named; the one way a config enters
// a container.
template <class... Interfaces, class T>
Platform::RegistrationBuilder<T> RegisterConfigInstance(Platform::ContainerBuilder& builder,
                                                        std::shared_ptr<T> config) {
    Platform::RegistrationBuilder<T> registration = builder.RegisterInstance(std::move(config));
    ServeRoles<T>(registration, ConfigRoles{});
    registration.template As<Interfaces...>();
    return registration;
}

template <class T, class... Interfaces>
Platform::RegistrationBuilder<T> RegisterConfigClass(Platform::ContainerBuilder& builder) {
    Platform::RegistrationBuilder<T> registration = builder.Register<T>();
    ServeRoles<T>(registration, ConfigRoles{});
    registration.template As<Interfaces...>();
    return registration;
}

}  // namespace ZazeZode::Core
