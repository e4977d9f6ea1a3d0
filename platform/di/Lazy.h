#pragma once
// A deferred resolve: the object is looked up on first use, not when the Lazy is made. This is
// how two services that need each other are built: one side holds the other lazily. A Lazy
// keeps neither its container nor its object alive (the container owns both), so two
// services holding each other this way never form an ownership cycle.

#include <memory>

#include "platform/di/ServiceType.h"

namespace Platform {

class IObjectResolver;

// Resolves for a Lazy; throws ResolveException when the container is gone.
std::shared_ptr<void> ResolveLazily(const std::weak_ptr<IObjectResolver>& resolver,
                                    const ServiceType& type);

template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(std::weak_ptr<IObjectResolver> resolver) : resolver_(std::move(resolver)) {}

    // Resolves on the first call, then returns the same object.
    std::shared_ptr<T> Get() const {
        if (std::shared_ptr<T> value = value_.lock()) return value;
        std::shared_ptr<T> value =
            std::static_pointer_cast<T>(ResolveLazily(resolver_, ServiceTypeOf<T>()));
        value_ = value;
        return value;
    }

    // The returned pointer keeps the object alive for the rest of the expression.
    std::shared_ptr<T> operator->() const { return Get(); }

    bool IsResolved() const { return !value_.expired(); }

private:
    std::weak_ptr<IObjectResolver> resolver_;
    mutable std::weak_ptr<T> value_;
};

}  // namespace Platform
