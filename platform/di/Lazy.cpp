#include "platform/di/Lazy.h"

#include "platform/di/IObjectResolver.h"
#include "platform/di/ResolveException.h"

namespace Platform {

std::shared_ptr<void> ResolveLazily(const std::weak_ptr<IObjectResolver>& resolver,
                                    const ServiceType& type) {
    std::shared_ptr<IObjectResolver> owner = resolver.lock();
    if (!owner) {
        throw ResolveException("Lazy " + type.Describe() + " used after its container was gone");
    }
    return owner->ResolveService(type, true);
}

}  // namespace Platform
