#include "platform/ecs/UpdateFeature.h"

#include <exception>
#include <utility>

#include "platform/ecs/World.h"
#include "platform/log/Log.h"

namespace Platform {

void UpdateFeature::AddSystem(std::unique_ptr<ISystem> system) {
    if (system == nullptr) Detail::ThrowEcsMisuse("[World] AddSystem with no system");
    if (world_ != nullptr) system->SetWorld(world_);
    systems_.push_back({std::move(system), false});
}

void UpdateFeature::Attach(Platform::World* world) {
    world_ = world;
    for (Entry& entry : systems_) entry.system->SetWorld(world);
}

void UpdateFeature::Update(float deltaTime) {
    // By index and without holding an entry: a system may add systems while it runs.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (world_->IsDisposed()) return;
        ISystem* system = systems_[i].system.get();
        if (!systems_[i].awake) {
            systems_[i].awake = true;
            system->OnAwake();
            if (world_->IsDisposed()) return;
        }
        system->OnUpdate(deltaTime);
    }
}

void UpdateFeature::DisposeSystems() {
    // Teardown runs from destructors too: one failing system must not keep the rest alive.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        try {
            systems_[i].system->Dispose();
        } catch (const std::exception& error) {
            Log::Error(LogTag("World") + "system Dispose failed: " + error.what());
        } catch (...) {
            Log::Error(LogTag("World") + "system Dispose failed");
        }
    }
}

}  // namespace Platform
