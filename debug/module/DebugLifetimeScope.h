#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/modules/SceneInjectAdapter.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// The debug menu object's injection scope, a child of its scene's resolver (the root
// container, for the persistent scene). When the object wakes, the scope is built from the
// adapters in list order, with the object's DebugSheet components as instances, and every
// component of the object is injected from it; with injectOnSceneLoad (the default) it is
// built and injected again after every scene load, so the menu sees each new scene's
// services.
class DebugLifetimeScope final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Debug", DebugLifetimeScope, "ZazeZode.Modules.Debug")

public:
    std::vector<std::shared_ptr<Core::SceneInjectAdapter>> injectAdapterList;
    bool injectOnSceneLoad = true;

    // Null before the first build.
    Platform::IObjectResolver* Resolver() const { return container_.get(); }
    int BuildCount() const { return builds_; }

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    std::shared_ptr<Platform::Container> container_;
    std::function<void()> removeSceneLoaded_;
    int builds_ = 0;
};

}  // namespace ZazeZode::Modules::Debug
