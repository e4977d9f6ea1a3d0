#pragma once
// The card of an adventure chest: its picture, one row per rarity with its chance (pooled
// rows) and the energy rewards that come with it (made afresh at each fill).

#include <memory>
#include <optional>
#include <vector>

#include "game/battle/screens/ChestInfoScreenParams.h"
#include "game/battle/views/ChestRarityChanceItem.h"
#include "game/battle/views/EnergyRewardController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/ViewPool.h"

namespace ZazeZode::Game {
class ChestsConfig;
}

namespace Tarnwell::Game::Battle {

class ChestBattleRewardItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChestBattleRewardItem, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> view;
    Platform::ComponentRef<ChestRarityChanceItem> chestRarityChanceItem;
    Platform::ComponentRef<EnergyRewardController> energyRewardTemplate;
    Platform::NodeRef rarityChancesContainer;
    Platform::NodeRef energyRewardsContainer;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Once, before the first fill.
    void InitAfterInstantiate();
    void Init(const std::shared_ptr<ZazeZode::Game::ChestReward>& chestReward,
              const EnergyRewardList* energyRewards);
    void CreateEnergyRewards(const EnergyRewardList* energyRewards);

    const std::vector<ChestRarityChanceItem*>& RarityRows() const;
    const std::vector<EnergyRewardController*>& EnergyRewards() const { return energyRewards_; }

private:
    std::shared_ptr<const ZazeZode::Game::ChestsConfig> chestsConfig_;
    Platform::IObjectResolver* resolver_ = nullptr;
    std::optional<ZazeZode::UI::ViewPool<ChestRarityChanceItem>> rarityChancesPool_;
    std::vector<EnergyRewardController*> energyRewards_;
};

}  // namespace Tarnwell::Game::Battle
