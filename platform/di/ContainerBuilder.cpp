#include "platform/di/ContainerBuilder.h"

#include "platform/di/Container.h"

namespace Platform {

ContainerBuilder::ContainerBuilder() = default;

ContainerBuilder::ContainerBuilder(std::shared_ptr<Container> parent)
    : parent_(std::move(parent)) {}

ContainerBuilder::~ContainerBuilder() = default;

void ContainerBuilder::RegisterBuildCallback(std::function<void(IObjectResolver&)> callback) {
    if (callback) buildCallbacks_.push_back(std::move(callback));
}

std::shared_ptr<Container> ContainerBuilder::Build() {
    if (built_) throw ResolveException("ContainerBuilder::Build called twice on one builder");
    built_ = true;
    auto container = std::make_shared<Container>(Container::BuildKey{}, std::move(parent_));
    container->Populate(std::move(registrations_), std::move(buildCallbacks_));
    return container;
}

}  // namespace Platform
