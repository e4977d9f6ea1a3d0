#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/modules/SceneInjectAdapter.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// The debug menu object's injection scope, a child of the parent it was given (the root
// container, which the module's controller gives before the object wakes) or else of its
// scene's resolver. When the object wakes, the scope is built from the
// adapters in list order, with the object's DebugSheet components as instances, and every
// component of the object is injected from it; with injectOnSceneLoad (the default) it is
// built and injected again after every scene load, so the menu sees each new scene's
// services.
class DebugLifetimeScope final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Debug", DebugLifetimeScope, "ZazeZode.Modules.Debug")

public:
    std::vector<std::shared_ptr<Core::SceneInjectAdapter>> injectAdapterList;
    bool injectOnSceneLoad = true;

    // Before the object wakes; kept weakly.
    void SetParent(const std::shared_ptr<Platform::IObjectResolver>& parent) { parent_ = parent; }
    // Null before the first build.
    Platform::IObjectResolver* Resolver() const { return container_.get(); }
    int BuildCount() const { return builds_; }

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    std::weak_ptr<Platform::IObjectResolver> parent_;
    std::shared_ptr<Platform::Container> container_;
    std::function<void()> removeSceneLoaded_;
    int builds_ = 0;
};

}  // namespace ZazeZode::Modules::Debug
