#pragma once
// The energy production of an item that produces energy: the energy's icon and a bar of the
// share of the current period already gone. What the item produces flies from its icon to
// the energy's counter while the main screen is shown.

#include <memory>
#include <string>

#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {
class EnergyManager;
class EnergyRestorationManager;
struct EnergyChangeInfo;
}  // namespace Tarnwell::Game::Economy
namespace ZazeZode::Game {
class EnergyConfig;
}
namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class DropItemsCreator;
class IRewardDropCreators;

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
    void OnDestroy() override { energyChanges_.Dispose(); }

private:
    void DropEnergy(const Economy::EnergyChangeInfo& change);

    std::shared_ptr<Economy::EnergyRestorationManager> energyRestorationManager_;
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<ZazeZode::Game::EnergyConfig> energyConfig_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<DropItemsCreator> dropItemsCreator_;
    std::weak_ptr<IRewardDropCreators> rewardDropCreators_;
    Platform::Disposable energyChanges_;
    std::string itemId_;
    int periodTime_ = 0;
    float value_ = 0.0f;
};

}  // namespace Tarnwell::Game::Board
