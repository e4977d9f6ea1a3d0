#pragma once
// Collects registrations, in order, and builds a Container from them. Three forms:
//   RegisterInstance(object)     an existing object;
//   Register<T>()                built by the container on first resolve, through a constructor
//                                taking IObjectResolver& if T has one, else its default one;
//   Register<T>(factory)         built on first resolve by factory(IObjectResolver&).
// Each is visible under T and the interfaces named with .As<I1, I2, ...>(). After
// construction the container calls T's Inject(IObjectResolver&) if T has one; an instance's
// Inject runs once at Build, in registration order, before the build callbacks.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/IObjectResolver.h"
#include "platform/di/Registration.h"
#include "platform/di/RegistrationBuilder.h"
#include "platform/di/ResolveException.h"

namespace Platform {

class Container;

class ContainerBuilder {
public:
    ContainerBuilder();
    ~ContainerBuilder();
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance) {
            throw ResolveException("RegisterInstance of " + DescribeType<T>() + " with no object");
        }
        Registration& registration = Add<T>(Registration::Kind::Instance);
        registration.instance = std::move(instance);
        if constexpr (HasInjectMethod<T>) {
            registration.injectInstance = [](void* object, IObjectResolver& resolver) {
                static_cast<T*>(object)->Inject(resolver);
            };
        }
        return RegistrationBuilder<T>(registration);
    }

    template <class T>
    RegistrationBuilder<T> Register() {
        static_assert(
            std::is_constructible_v<T, IObjectResolver&> || std::is_default_constructible_v<T>,
            "Register<T>(): T needs a constructor taking IObjectResolver& or a default "
            "constructor; otherwise register a factory");
        Registration& registration = Add<T>(Registration::Kind::Built);
        registration.create = [](IObjectResolver& resolver) -> std::shared_ptr<void> {
            std::shared_ptr<T> object;
            if constexpr (std::is_constructible_v<T, IObjectResolver&>) {
                object = std::make_shared<T>(resolver);
            } else {
                object = std::make_shared<T>();
            }
            resolver.Inject(*object);
            return object;
        };
        return RegistrationBuilder<T>(registration);
    }

    template <class T, class Factory>
    requires std::is_invocable_r_v<std::shared_ptr<T>, Factory&, IObjectResolver&>
        RegistrationBuilder<T> Register(Factory factory) {
        Registration& registration = Add<T>(Registration::Kind::Built);
        registration.create = [factory = std::move(factory)](
                                  IObjectResolver& resolver) mutable -> std::shared_ptr<void> {
            std::shared_ptr<T> object = factory(resolver);
            if (!object) {
                throw ResolveException("The factory of " + DescribeType<T>() +
                                       " returned no object");
            }
            resolver.Inject(*object);
            return object;
        };
        return RegistrationBuilder<T>(registration);
    }

    // Runs once the container is built and its instances injected, in the order added.
    void RegisterBuildCallback(std::function<void(IObjectResolver&)> callback);

    // Once per builder.
    std::shared_ptr<Container> Build();

private:
    friend class Container;
    explicit ContainerBuilder(std::shared_ptr<Container> parent);

    template <class T>
    Registration& Add(Registration::Kind kind) {
        auto registration = std::make_unique<Registration>();
        registration->kind = kind;
        registration->implementation = &ServiceTypeOf<T>();
        registration->AddServedAs(ServiceTypeOf<T>(), &CastService<T, T>);
        registrations_.push_back(std::move(registration));
        return *registrations_.back();
    }

    std::shared_ptr<Container> parent_;
    std::vector<std::unique_ptr<Registration>> registrations_;
    std::vector<std::function<void(IObjectResolver&)>> buildCallbacks_;
    bool built_ = false;
};

}  // namespace Platform
