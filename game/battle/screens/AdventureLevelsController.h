#pragma once
// The adventures strip: a window of consecutive levels around the one to fight, each item in
// its state, and a slider that points at the current item.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/battle/screens/LevelItemController.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {
class BattleLevelsConfig;
}
namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

class AdventureLevelsController final : public Platform::Component,
                                        public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.Battle", AdventureLevelsController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::Slider> slider;
    std::vector<Platform::ComponentRef<LevelItemController>> levelItems;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    // One level number per item, around the current level.
    std::vector<std::int32_t> GetLevels() const;

    // count consecutive numbers around current (at index count / 2 where the campaign
    // allows), from 1 at the start and ending at last at the end.
    static std::vector<std::int32_t> LevelWindow(std::int32_t current, std::int32_t count,
                                                 std::int32_t last);

private:
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    std::shared_ptr<const Data::Battle::BattleLevelsConfig> battleLevelsConfig_;
};

}  // namespace Tarnwell::Game::Battle
