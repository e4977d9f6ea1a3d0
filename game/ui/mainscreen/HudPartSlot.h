#pragma once
// A place on the main screen for a heads-up widget of another folder, made from its prefab
// when the screen's view is made; the widget starts itself.

#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/types/TypeName.h"

namespace Platform {
class IObjectResolver;
}

namespace Tarnwell::Game::UI::Main {

class HudPartSlot final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", HudPartSlot, "Tarnwell.Game")

public:
    std::string prefab;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Task<> Make();

    Platform::IObjectResolver* resolver_ = nullptr;
    Platform::AssetHandle<Platform::Prefab> load_;
};

}  // namespace Tarnwell::Game::UI::Main
