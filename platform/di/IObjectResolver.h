#pragma once
// The resolving side of the dependency-injection container, handed to constructors,
// factories and Inject methods. Every registration is one object owned by the scope that
// registered it; resolving it under its class or any of its declared interfaces gives that
// same object. Resolution is for the main thread only and takes no locks.
//
// When several registrations serve a type, Resolve gives the last one registered (a child
// scope's before its parent's); ResolveAll gives every one in registration order, the
// parent's first.
//
// An object the container built may keep the IObjectResolver& it was given, or a Lazy: both
// stay valid as long as the container holds the object. Keeping Resolve<IObjectResolver>()
// instead would make the object own its owner, a cycle only Dispose breaks.

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Lazy.h"
#include "platform/di/ServiceType.h"

namespace Platform {

class Container;
class ContainerBuilder;
class IObjectResolver;

// Method injection: a class that wants its dependencies after construction declares
// void Inject(IObjectResolver&).
template <class T>
concept HasInjectMethod = requires(T& object, IObjectResolver& resolver) {
    { object.Inject(resolver) } -> std::same_as<void>;
};

class IObjectResolver : public std::enable_shared_from_this<IObjectResolver> {
public:
    virtual ~IObjectResolver() = default;

    // Throws ResolveException when nothing serves T.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveService(ServiceTypeOf<T>(), true));
    }

    // Null when nothing serves T; a registration that fails to build still throws.
    template <class T>
    std::shared_ptr<T> ResolveOptional() {
        return std::static_pointer_cast<T>(ResolveService(ServiceTypeOf<T>(), false));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<void>> services;
        ResolveAllServices(ServiceTypeOf<T>(), services);
        std::vector<std::shared_ptr<T>> result;
        result.reserve(services.size());
        for (std::shared_ptr<void>& service : services) {
            result.push_back(std::static_pointer_cast<T>(std::move(service)));
        }
        return result;
    }

    // Looks T up on first use; a missing registration is reported then.
    template <class T>
    Lazy<T> ResolveLazy() {
        return Lazy<T>(weak_from_this());
    }

    // Runs the object's Inject method with this resolver; nothing for a class without one.
    template <class T>
    void Inject(T& existing) {
        if constexpr (HasInjectMethod<T>) existing.Inject(*this);
    }

    template <class T>
    bool IsRegistered() const {
        return HasService(ServiceTypeOf<T>());
    }

    // A child container: configure adds its own registrations. It resolves those first and
    // falls back to this one; disposing it releases only its own objects.
    virtual std::shared_ptr<Container> CreateScope(
        const std::function<void(ContainerBuilder&)>& configure) = 0;

protected:
    // The untyped core behind the templates: the result points at the requested type.
    virtual std::shared_ptr<void> ResolveService(const ServiceType& type, bool required) = 0;
    virtual void ResolveAllServices(const ServiceType& type,
                                    std::vector<std::shared_ptr<void>>& out) = 0;
    virtual bool HasService(const ServiceType& type) const = 0;

    friend std::shared_ptr<void> ResolveLazily(const std::weak_ptr<IObjectResolver>& resolver,
                                               const ServiceType& type);
};

}  // namespace Platform
