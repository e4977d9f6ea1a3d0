#pragma once
// The dependency-injection container: the stand-in for the engine's injection library.
// Provides single objects by registration (instances, container-built classes, factories)
// under their class and declared interfaces, resolve-all in registration order, lazy
// resolution, method injection into existing objects and child scopes. It leaves out
// transient and per-resolve lifetimes, type scans and automatic interface discovery: callers
// list registrations and interfaces explicitly. Configured only through ContainerBuilder.
//
// Every scope registers itself as IObjectResolver. Objects are released in reverse creation
// order when the container is disposed or destroyed.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Registration.h"

namespace Platform {

class Container final : public IObjectResolver {
    struct BuildKey {};
    // The registrations under construction, shared by a root and all its scopes so that a
    // cycle or a missing dependency can be reported with the whole chain.
    struct BuildChain {
        std::vector<const Registration*> building;
    };

public:
    Container(BuildKey, std::shared_ptr<Container> parent);
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    std::shared_ptr<Container> CreateScope(
        const std::function<void(ContainerBuilder&)>& configure) override;

    // Releases this scope's objects, newest first; the parent's stay. Resolving afterwards
    // throws. Safe to call twice.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    friend class ContainerBuilder;

    struct Entry {
        Registration* registration;
        void* (*cast)(void*);
    };

    class BuildingGuard;

    void Populate(std::vector<std::unique_ptr<Registration>> registrations,
                  std::vector<std::function<void(IObjectResolver&)>> buildCallbacks);

    std::shared_ptr<void> ResolveService(const ServiceType& type, bool required) override;
    void ResolveAllServices(const ServiceType& type,
                            std::vector<std::shared_ptr<void>>& out) override;
    bool HasService(const ServiceType& type) const override;

    std::shared_ptr<void> Served(const Entry& entry);
    const std::shared_ptr<void>& Built(Registration& registration);
    void ThrowIfDisposed(const ServiceType& type) const;
    [[noreturn]] void ThrowMissing(const ServiceType& type) const;
    [[noreturn]] void ThrowCycle(const Registration& registration) const;

    std::shared_ptr<Container> parent_;
    std::shared_ptr<BuildChain> chain_;
    std::vector<std::unique_ptr<Registration>> registrations_;
    std::unordered_map<const ServiceType*, std::vector<Entry>> byType_;
    std::vector<Registration*> creationOrder_;
    bool disposed_ = false;
};

}  // namespace Platform
