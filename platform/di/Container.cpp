#include "platform/di/Container.h"

#include <string>
#include <utility>

#include "platform/di/ResolveException.h"

namespace Platform {

// Marks a registration as under construction for the length of its build.
class Container::BuildingGuard {
public:
    BuildingGuard(BuildChain& chain, Registration& registration)
        : chain_(chain), registration_(registration) {
        chain_.building.push_back(&registration_);
        registration_.building = true;
    }
    ~BuildingGuard() {
        registration_.building = false;
        chain_.building.pop_back();
    }
    BuildingGuard(const BuildingGuard&) = delete;
    BuildingGuard& operator=(const BuildingGuard&) = delete;

private:
    BuildChain& chain_;
    Registration& registration_;
};

Container::Container(BuildKey, std::shared_ptr<Container> parent)
    : parent_(std::move(parent)),
      chain_(parent_ ? parent_->chain_ : std::make_shared<BuildChain>()) {}

Container::~Container() {
    Dispose();
}

void Container::Populate(std::vector<std::unique_ptr<Registration>> registrations,
                         std::vector<std::function<void(IObjectResolver&)>> buildCallbacks) {
    auto self = std::make_unique<Registration>();
    self->kind = Registration::Kind::Self;
    self->implementation = &ServiceTypeOf<IObjectResolver>();
    self->AddServedAs(ServiceTypeOf<IObjectResolver>(),
                      &CastService<IObjectResolver, IObjectResolver>);
    registrations_.push_back(std::move(self));
    for (std::unique_ptr<Registration>& registration : registrations) {
        registrations_.push_back(std::move(registration));
    }

    for (const std::unique_ptr<Registration>& registration : registrations_) {
        for (const ServedAs& served : registration->servedAs) {
            byType_[served.type].push_back({registration.get(), served.Cast});
        }
        // Instances existed before the container, so they are the last to be released.
        if (registration->kind == Registration::Kind::Instance) {
            creationOrder_.push_back(registration.get());
        }
    }

    for (const std::unique_ptr<Registration>& registration : registrations_) {
        if (registration->injectInstance) {
            BuildingGuard guard(*chain_, *registration);
            registration->injectInstance(registration->instance.get(), *this);
        }
    }
    for (const std::function<void(IObjectResolver&)>& callback : buildCallbacks) callback(*this);
}

std::shared_ptr<Container> Container::CreateScope(
    const std::function<void(ContainerBuilder&)>& configure) {
    if (disposed_) throw ResolveException("CreateScope on a disposed container");
    ContainerBuilder builder(std::static_pointer_cast<Container>(shared_from_this()));
    if (configure) configure(builder);
    return builder.Build();
}

void Container::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    while (!creationOrder_.empty()) {
        Registration* registration = creationOrder_.back();
        creationOrder_.pop_back();
        // Detached first, so a destructor that looks back at the container finds it empty.
        std::shared_ptr<void> released = std::move(registration->instance);
        released.reset();
    }
    byType_.clear();
    registrations_.clear();
    parent_.reset();
}

std::shared_ptr<void> Container::ResolveService(const ServiceType& type, bool required) {
    ThrowIfDisposed(type);
    auto found = byType_.find(&type);
    if (found == byType_.end()) {
        if (parent_) return parent_->ResolveService(type, required);
        if (!required) return nullptr;
        ThrowMissing(type);
    }
    // The last registration wins.
    return Served(found->second.back());
}

void Container::ResolveAllServices(const ServiceType& type,
                                   std::vector<std::shared_ptr<void>>& out) {
    ThrowIfDisposed(type);
    if (parent_) parent_->ResolveAllServices(type, out);
    auto found = byType_.find(&type);
    if (found == byType_.end()) return;
    for (const Entry& entry : found->second) out.push_back(Served(entry));
}

bool Container::HasService(const ServiceType& type) const {
    if (disposed_) return false;
    if (byType_.contains(&type)) return true;
    return parent_ && parent_->HasService(type);
}

std::shared_ptr<void> Container::Served(const Entry& entry) {
    Registration& registration = *entry.registration;
    if (registration.instance) {
        return std::shared_ptr<void>(registration.instance,
                                     entry.cast(registration.instance.get()));
    }
    if (registration.kind == Registration::Kind::Self) {
        std::shared_ptr<IObjectResolver> self = shared_from_this();
        return std::shared_ptr<void>(self, self.get());
    }
    const std::shared_ptr<void>& built = Built(registration);
    return std::shared_ptr<void>(built, entry.cast(built.get()));
}

const std::shared_ptr<void>& Container::Built(Registration& registration) {
    if (registration.building) ThrowCycle(registration);
    std::shared_ptr<void> created;
    {
        BuildingGuard guard(*chain_, registration);
        created = registration.create(*this);
    }
    // Kept only once fully built and injected, so no one sees a half-made object.
    registration.instance = std::move(created);
    creationOrder_.push_back(&registration);
    return registration.instance;
}

void Container::ThrowIfDisposed(const ServiceType& type) const {
    if (disposed_) {
        throw ResolveException("Resolve of " + type.Describe() + " on a disposed container");
    }
}

void Container::ThrowMissing(const ServiceType& type) const {
    std::string message = "No registration for " + type.Describe();
    if (!chain_->building.empty()) {
        message += ", needed to build " + chain_->building.back()->implementation->Describe();
    }
    throw ResolveException(message);
}

void Container::ThrowCycle(const Registration& registration) const {
    std::string message = "Circular dependency: ";
    bool inCycle = false;
    for (const Registration* building : chain_->building) {
        if (building == &registration) inCycle = true;
        if (inCycle) message += building->implementation->Describe() + " -> ";
    }
    message += registration.implementation->Describe() + "; resolve one side lazily";
    throw ResolveException(message);
}

}  // namespace Platform
