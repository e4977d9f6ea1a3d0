#include "debug/module/DebugLifetimeScope.h"

#include "platform/debugsheet/DebugSheet.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Debug {

namespace {

const std::string kTag = Platform::LogTag("DebugLifetimeScope");

}  // namespace

void DebugLifetimeScope::VisitFields(Platform::FieldVisitor& fields) {
    fields("injectOnSceneLoad", injectOnSceneLoad);
}

void DebugLifetimeScope::Awake() {
    Build();
    Platform::Scene* scene = GetNode().GetScene();
    if (!injectOnSceneLoad || scene == nullptr) return;
    removeSceneLoaded_ = scene->Manager().AddSceneLoadedHandler(
        [this](Platform::Scene&, Platform::LoadSceneMode) { Build(); });
}

void DebugLifetimeScope::Build() {
    const std::shared_ptr<Platform::IObjectResolver> given = parent_.lock();
    Platform::Scene* scene = GetNode().GetScene();
    Platform::IObjectResolver* parent =
        given ? given.get() : (scene != nullptr ? scene->Resolver() : nullptr);
    if (parent == nullptr) {
        Platform::Log::Error(kTag + "No resolver to build the debug menu's scope from");
        return;
    }
    if (container_) container_->Dispose();
    std::vector<Platform::DebugSheet*> sheets =
        GetNode().GetComponentsInChildren<Platform::DebugSheet>(true);
    container_ = parent->CreateScope([this, &sheets](Platform::ContainerBuilder& builder) {
        for (const std::shared_ptr<Core::SceneInjectAdapter>& adapter : injectAdapterList) {
            if (adapter) adapter->Configure(builder);
        }
        for (Platform::DebugSheet* sheet : sheets) {
            builder.RegisterInstance(
                std::static_pointer_cast<Platform::DebugSheet>(sheet->shared_from_this()));
        }
    });
    ++builds_;
    Platform::InjectHierarchy(GetNode(), *container_);
}

void DebugLifetimeScope::OnDestroy() {
    if (removeSceneLoaded_) removeSceneLoaded_();
    removeSceneLoaded_ = nullptr;
    if (container_) container_->Dispose();
    container_.reset();
}

}  // namespace ZazeZode::Modules::Debug
