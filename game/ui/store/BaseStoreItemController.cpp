/*
 * Ties a store card to its saved entry, its shop data and the view of its main reward. Init
 * resolves them in that order, from params to saved entry to data, and then listens for purchases.
 * It may run again on the same card, with null params to refresh what is already there. Derived
 * cards react to a purchase in OnTakeSuccess and can send the currencies flying with
 * FlyCurrencies.
 */
#include "game/ui/store/BaseStoreItemController.h"

#include <utility>

#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/ui/drops/CurrencyDropItemCreator.h"
#include "game/ui/store/StoreItemParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI {

void BaseStoreItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("rewardController", rewardController)("infoButton", infoButton);
}

void BaseStoreItemController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = resolver.weak_from_this();
    storeConfig_ = resolver.Resolve<ZazeZode::Game::StoreConfig>();
    storeManager_ = resolver.Resolve<Economy::StoreManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    itemsInfoRouter_ = resolver.ResolveOptional<Board::ItemsInfoRouter>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    slotsManager_ = resolver.ResolveOptional<Board::SlotsManager>();
    rewardsManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
}

void BaseStoreItemController::Init(Params storeItemParams, std::string /*source*/,
                                   bool combineTitleAndAmount) {
    // Must come before the new subscriptions, or a restarted card would handle each purchase
    // twice.
    subscriptions_.Clear();
    if (screenDisposables_) {
        // The store's hiding ends what this start subscribed.
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // The screen's disposables can outlive the card, so the callback touches this only while
        // the weak pointer shows the card is alive.
        screenDisposables_->Disp().Add(Platform::Disposable([this, weak] {
            if (!weak.expired()) subscriptions_.Clear();
        }));
    }
    // BaseItemsContainerOf restarts its cards with null params, and they keep their entry this
    // way.
    if (storeItemParams) itemParams_ = std::move(storeItemParams);
    // Params of another kind leave the saved entry as it was.
    if (const auto* params = dynamic_cast<const StoreItemParams*>(itemParams_.get())) {
        saveData_ = params->SaveData;
    }
    data_ = saveData_ ? storeManager_->GetItemDataForAll(saveData_->Id) : nullptr;

    if (RewardController* reward = rewardController.Get()) {
        if (std::shared_ptr<Platform::IObjectResolver> resolver = Resolver()) {
            // The reward view gets its services here, ahead of InitByReward below.
            reward->Inject(*resolver);
        }
        if (data_) {
            Platform::Forget(reward->InitByReward(data_->MainReward(), combineTitleAndAmount));
            Main::SkeletonOrImageController* view = reward->View();
            const Platform::AssetReference& icon = data_->Icon();
            // The item's own icon, when set, is requested after the reward's picture and into the
            // same view.
            if (view != nullptr && icon.IsSet()) Platform::Forget(view->Init(icon));
        }
    }
    // Purchases of other items arrive here too, so an override of OnTakeSuccess has to compare
    // ids.
    ListenTo(storeManager_->OnPurchased(),
             [this](const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& item) {
                 OnTakeSuccess(item);
             });
}

void BaseStoreItemController::FlyCurrencies(
    const std::vector<ZazeZode::Game::IShopItemData::RewardPtr>& rewards,
    const Platform::Component* from) const {
    std::shared_ptr<Platform::IObjectResolver> resolver = Resolver();
    auto flights = resolver ? Board::DropItemsCreator::FindLoaded(*resolver) : nullptr;
    // Without a resolver or a loaded drops creator nothing flies.
    if (!flights) return;
    // A card without the view flies from its own place.
    const Platform::Component& origin = from != nullptr ? *from : *this;
    CurrencyDropItemCreator::FlyCurrencies(*flights, rewards, origin.GetTransform().Position());
}

}  // namespace Tarnwell::Game::UI
