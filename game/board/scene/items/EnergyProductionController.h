#pragma once
// The energy production of an item that produces energy: the energy's icon and a bar of the
// share of the current period already gone.

#include <memory>
#include <string>

#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {
class EnergyRestorationManager;
}
namespace ZazeZode::Game {
class EnergyConfig;
}

namespace Tarnwell::Game::Board {

class EnergyProductionController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", EnergyProductionController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::SpriteRenderer> icon;
    Platform::ComponentRef<Platform::SpriteRenderer> transparentIcon;
    // Fills along x: its x scale is the share.
    Platform::ComponentRef<Platform::Transform> slider;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const std::string& itemId);
    // The share of the period gone; 0 without a producer.
    float Value() const { return value_; }
    void Refresh();

protected:
    void Update(const Platform::FrameTime& /*time*/) override { Refresh(); }

private:
    std::shared_ptr<Economy::EnergyRestorationManager> energyRestorationManager_;
    std::shared_ptr<ZazeZode::Game::EnergyConfig> energyConfig_;
    std::string itemId_;
    int periodTime_ = 0;
    float value_ = 0.0f;
};

}  // namespace Tarnwell::Game::Board
