/*
 * Adds to a real-money card the boost it sells, the other rewards that come with it and a
 * purchased state. Init remembers the boost's key, prepares the extra reward's view, runs the
 * inherited start and then lets UpdateView choose what to show. Ownership is asked of the boosts
 * manager each time and is not stored in the card.
 */
#include "game/ui/store/BoostStoreItemController.h"

#include <algorithm>
#include <utility>

#include "game/data/rewards/BoostReward.h"
#include "game/data/rewards/Currency.h"
#include "game/ui/store/BoostStoreItemParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void BoostStoreItemController::VisitFields(Platform::FieldVisitor& fields) {
    RealStoreItemController::VisitFields(fields);
    fields("additionalReward", additionalReward)("purchasedState", purchasedState);
}

void BoostStoreItemController::Inject(Platform::IObjectResolver& resolver) {
    RealStoreItemController::Inject(resolver);
    boostsManager_ = resolver.Resolve<Economy::BoostsManager>();
}

void BoostStoreItemController::Init(Params storeItemParams, std::string source,
                                    bool combineTitleAndAmount) {
    // Read before the params are moved into InitReal below. Null params or another kind keep the
    // previous boost id, so a restart still knows its boost.
    if (const auto* params = dynamic_cast<const BoostStoreItemParams*>(storeItemParams.get())) {
        boostId_ = params->BoostKey.ToString();
    }
    if (RewardController* extra = additionalReward.Get()) {
        if (std::shared_ptr<Platform::IObjectResolver> resolver = Resolver()) {
            extra->Inject(*resolver);
        }
    }
    InitReal(std::move(storeItemParams), std::move(source), combineTitleAndAmount);
    // Comes after InitReal, because the extra rewards are read from Data().
    UpdateView();
}

bool BoostStoreItemController::IsPurchased() const {
    const std::vector<std::string>& owned = boostsManager_->Boosts();
    return std::find(owned.begin(), owned.end(), boostId_) != owned.end();
}

std::vector<ZazeZode::Game::IShopItemData::RewardPtr> BoostStoreItemController::ExtraRewards()
    const {
    std::vector<ZazeZode::Game::IShopItemData::RewardPtr> extra;
    if (!Data()) return extra;
    for (auto& reward : Data()->Rewards()) {
        // A null reward also passes this test and is kept, which is why UpdateView checks the
        // first one before using it. A boost, coins and gems give coins and gems.
        if (dynamic_cast<const ZazeZode::Adapters::Modules::Economy::BoostReward*>(reward.get()) ==
            nullptr) {
            extra.push_back(reward);
        }
    }
    return extra;
}

void BoostStoreItemController::UpdateView() {
    const bool purchased = IsPurchased();
    if (Platform::Node* node = purchasedState.Get()) node->SetActive(purchased);
    // The price button and the purchased state exclude each other, so an owned boost offers no
    // button to buy it again.
    if (RealPriceButton* button = realButton.Get()) button->GetNode().SetActive(!purchased);
    std::vector<ZazeZode::Game::IShopItemData::RewardPtr> extra = ExtraRewards();
    RewardController* view = additionalReward.Get();
    if (view == nullptr) return;
    // The view has room for one reward, so the first extra is shown, while OnTakeSuccess sends all
    // the extras to fly.
    if (!extra.empty() && extra.front()) Platform::Forget(view->InitByReward(extra.front(), false));
    view->GetNode().SetActive(!purchased && !extra.empty() && extra.front());
}

void BoostStoreItemController::OnTakeSuccess(
    const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& purchaseItem) {
    const auto* data = dynamic_cast<const ZazeZode::Game::RealShopItemData*>(Data().get());
    // The card hears of all purchases; one with another id belongs to another card and is ignored.
    if (data == nullptr || !purchaseItem || purchaseItem->Id() != data->Id()) return;
    FlyCurrencies(ExtraRewards(), additionalReward.Get());
    CountConfirmed();
}

}  // namespace Tarnwell::Game::UI
