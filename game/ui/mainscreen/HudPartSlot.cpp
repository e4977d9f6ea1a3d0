/*
 * Loads a prefab by its key and makes an instance of it under this component's node. Start
 * launches Make without waiting, so the widget appears once the load ends. The load handle stays
 * in a field until OnDestroy releases it, so the prefab is held as long as the slot lives.
 */
#include "game/ui/mainscreen/HudPartSlot.h"

#include <memory>

#include "common/extensions/AsyncOperationExtensions.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::UI::Main {

void HudPartSlot::VisitFields(Platform::FieldVisitor& fields) {
    fields("prefab", prefab);
}

void HudPartSlot::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
}

void HudPartSlot::Start() {
    Platform::Forget(Make());
}

Platform::Task<> HudPartSlot::Make() {
    // Keeps this object's memory valid across the wait, even if the slot is destroyed meanwhile.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    auto assets = resolver_ ? resolver_->ResolveOptional<Platform::AssetManager>() : nullptr;
    if (!assets || prefab.empty()) co_return;
    load_ = assets->LoadAsync<Platform::Prefab>(prefab);
    Platform::Task<std::shared_ptr<Platform::Prefab>> wait = load_.Wait();
    std::shared_ptr<Platform::Prefab> loaded = co_await std::move(wait);
    // Destruction during the load is possible; keep preserves the object, but a widget must no
    // longer be made under its node.
    if (IsDestroyed()) co_return;
    if (!loaded) {
        Platform::Log::Error(Platform::LogTag("HudPartSlot") + "No prefab " + prefab);
        co_return;
    }
    Platform::InstantiateParams params;
    params.parent = &GetNode();
    // The instance gets the same resolver as the slot.
    params.resolver = resolver_;
    Platform::Instantiate(loaded->Root(), params);
}

void HudPartSlot::OnDestroy() {
    ZazeZode::Common::AsyncOperationExtensions::SafeRelease(load_);
}

}  // namespace Tarnwell::Game::UI::Main
