#include "debug/module/DebugController.h"

#include <utility>

#include "debug/module/DebugLifetimeScope.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Debug {

namespace {

const std::string kTag = Platform::LogTag("DEBUG");

}  // namespace

void DebugController::Inject(Platform::IObjectResolver& resolver) {
    debugManager_ = resolver.Resolve<Core::IDebugManager>();
    config_ = resolver.Resolve<DebugModuleConfig>();
    root_ = resolver.weak_from_this();
    UpdateState();
    disp_.Clear();
    debugManager_->OnStateChanged().Subscribe([this](bool) { UpdateState(); }).AddTo(disp_);
}

void DebugController::ToggleDebug() {
    if (debugManager_) debugManager_->SetDebugState(!debugManager_->IsEnabled());
}

void DebugController::UpdateState() {
    if (!debugManager_) return;
    const bool enabled = debugManager_->IsEnabled();
    if (enabled && !debugBehaviour_) {
        CreateDebug();
    } else if (!enabled && debugBehaviour_) {
        DestroyDebug();
    }
}

void DebugController::CreateDebug() {
    if (debugBehaviour_) return;
    if (!config_ || !config_->DebugMenuTemplate()) {
        Platform::Log::Error(kTag + "The debug module has no menu template");
        return;
    }
    Platform::Scene* scene = GetNode().GetScene();
    if (scene == nullptr) {
        Platform::Log::Error(kTag + "The debug menu needs the controller in a scene");
        return;
    }
    // Its scope learns its parent before the copy wakes and builds it.
    std::shared_ptr<Platform::Node> menu =
        Platform::CloneDetached(config_->DebugMenuTemplate()->Root());
    menu->SetName(MenuName);
    if (auto* scope = menu->GetComponent<DebugLifetimeScope>()) scope->SetParent(root_.lock());
    menu->MoveToScene(scene->Manager().PersistentScene());
    debugBehaviour_ = Platform::NodeRef(*menu);
    Platform::Log::Info(kTag + "Debug module state is <b>enabled</b>");
}

void DebugController::DestroyDebug() {
    Platform::Node* menu = debugBehaviour_.Get();
    if (menu == nullptr) return;
    Platform::Destroy(*menu);
    debugBehaviour_.Reset();
    Platform::Log::Info(kTag + "Debug module state is <b>disabled</b>");
}

void DebugController::OnDestroy() {
    disp_.Dispose();
}

}  // namespace ZazeZode::Modules::Debug
