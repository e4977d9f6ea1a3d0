/*
 * Fills a chest card in two separate halves. Energy rewards are destroyed and instantiated again
 * at each fill, while rarity rows come from a pool that is built once and emptied before reuse.
 * Init drives both, energies first, so they appear even when the chest can't be resolved. Inject
 * has to come before the fill, because without the chest config no rows are made.
 */
#include "game/battle/screens/ChestBattleRewardItem.h"

#include "game/data/chests/ChestsConfig.h"
#include "game/data/rewards/RandomPeaceEquipmentReward.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Battle {

namespace {

// RarityRows returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<ChestRarityChanceItem*> kNoRows;

}  // namespace

void ChestBattleRewardItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("view", view);
    fields.Required("chestRarityChanceItem", chestRarityChanceItem);
    fields.Required("energyRewardTemplate", energyRewardTemplate);
    fields.Required("rarityChancesContainer", rarityChancesContainer);
    fields.Required("energyRewardsContainer", energyRewardsContainer);
}

void ChestBattleRewardItem::Inject(Platform::IObjectResolver& resolver) {
    chestsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ChestsConfig>();
    resolver_ = &resolver;
}

void ChestBattleRewardItem::InitAfterInstantiate() {
    // Init comes here at each fill; without this return emplace would destroy the pool already in
    // use and build a new one.
    if (rarityChancesPool_) return;
    ChestRarityChanceItem* row = chestRarityChanceItem.Get();
    Platform::Node* parent = rarityChancesContainer.Get();
    if (row == nullptr || parent == nullptr) return;
    rarityChancesPool_.emplace(*row, *parent);
}

const std::vector<ChestRarityChanceItem*>& ChestBattleRewardItem::RarityRows() const {
    return rarityChancesPool_ ? rarityChancesPool_->PooledItems() : kNoRows;
}

void ChestBattleRewardItem::Init(const std::shared_ptr<ZazeZode::Game::ChestReward>& chestReward,
                                 const EnergyRewardList* energyRewards) {
    CreateEnergyRewards(energyRewards);
    InitAfterInstantiate();
    if (!rarityChancesPool_) return;
    // The pool injects from the latest resolver: the screen's, once it is injected.
    if (resolver_ != nullptr) rarityChancesPool_->Init(*resolver_);
    // Released ahead of the checks below, so a card refilled with an unknown chest keeps no row of
    // the previous one.
    rarityChancesPool_->ReleaseAll();
    if (!chestReward || !chestsConfig_) return;
    const ZazeZode::Game::ChestData* chest = chestsConfig_->Find(chestReward->ChestKey.ToString());
    if (chest == nullptr || chest->Rewards.empty()) return;
    // Only the first reward is looked at. The cast gives null for any other kind of reward, and
    // the fill then ends with neither picture nor rows set.
    const auto* random =
        dynamic_cast<const ZazeZode::Game::RandomPeaceEquipmentReward*>(chest->Rewards[0].get());
    if (random == nullptr) return;
    if (ZazeZode::UI::AddressableImage* image = view.Get()) {
        Platform::Forget(image->Init(chest->ViewAsset));
    }
    for (const ZazeZode::Game::GenerateEquipmentInfo& info : random->Rewards) {
        rarityChancesPool_->Get().Init(info);
    }
}

void ChestBattleRewardItem::CreateEnergyRewards(const EnergyRewardList* energyRewards) {
    // Runs before the null checks, so a null list still empties the card of its earlier energies.
    // The whole node goes, as each controller sits on a copy made below.
    for (EnergyRewardController* made : energyRewards_) Platform::Destroy(made->GetNode());
    energyRewards_.clear();
    EnergyRewardController* original = energyRewardTemplate.Get();
    Platform::Node* parent = energyRewardsContainer.Get();
    if (energyRewards == nullptr || original == nullptr || parent == nullptr) return;
    for (const std::shared_ptr<ZazeZode::Game::EnergyReward>& reward : *energyRewards) {
        Platform::InstantiateParams params;
        params.parent = parent;
        params.resolver = resolver_;
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
        // Switched on explicitly, so the template itself can stay inactive in the layout.
        copy.SetActive(true);
        auto* controller = copy.GetComponent<EnergyRewardController>();
        if (controller == nullptr) continue;
        Platform::Forget(controller->InitByReward(reward, false));
        energyRewards_.push_back(controller);
    }
}

}  // namespace Tarnwell::Game::Battle
