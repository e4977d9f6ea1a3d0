/*
 * Declares the card of a boost bought with real money, layered on RealStoreItemController.
 * BoostsContainer makes the cards and starts each with a BoostStoreItemParams. When the boosts
 * manager announces an added boost, the container finds the matching cards by BoostId() and calls
 * UpdateView on them.
 */
#pragma once

#include <memory>
#include <string>

#include "game/economy/boosts/BoostsManager.h"
#include "game/ui/store/RealStoreItemController.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// A permanent boost's card: its price and first extra reward until the boost is owned, the
// purchased look after.
class BoostStoreItemController final : public RealStoreItemController {
    BUNKER_TYPE("Tarnwell.Game.UI", BoostStoreItemController, "Tarnwell")

public:
    Platform::ComponentRef<RewardController> additionalReward;
    Platform::NodeRef purchasedState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(Params storeItemParams, std::string source, bool combineTitleAndAmount) override;
    void UpdateView();
    bool IsPurchased() const;
    void OnTakeSuccess(
        const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& purchaseItem) override;

    // Returns a reference into the card, so it holds only as long as the card does; copy it to
    // keep the id longer.
    const std::string& BoostId() const { return boostId_; }

private:
    std::vector<ZazeZode::Game::IShopItemData::RewardPtr> ExtraRewards() const;

    std::shared_ptr<Economy::BoostsManager> boostsManager_;
    std::string boostId_;
};

}  // namespace Tarnwell::Game::UI
