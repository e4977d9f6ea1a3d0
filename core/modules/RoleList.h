#pragma once
// A list of the interfaces (and bases) that registration looks for on a class: a class that
// derives one of them is served under it without naming it. C++ cannot list a class's bases,
// so each list is written out once and searched at compile time.
//
//   ServeRoles<T>(builder.Register<T>(), RoleList<IManager, IPaused>{});

#include <type_traits>

#include "platform/di/RegistrationBuilder.h"

namespace ZazeZode::Core {

template <class... Roles>
struct RoleList {};

template <class First, class Second>
struct JoinRoles;
template <class... A, class... B>
struct JoinRoles<RoleList<A...>, RoleList<B...>> {
    using Type = RoleList<A..., B...>;
};

// Adds every role of the list that T derives to the registration.
template <class T, class Registered, class... Roles>
void ServeRoles(Platform::RegistrationBuilder<Registered>& registration, RoleList<Roles...>) {
    (
        [&registration] {
            if constexpr (std::is_base_of_v<Roles, T> && !std::is_same_v<Roles, T>) {
                registration.template As<Roles>();
            }
        }(),
        ...);
}

}  // namespace ZazeZode::Core
