#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/keys/CurrencyKey.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/store/ShopItemData.h"
#include "game/data/store/StoreConfig.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/offers/OffersManager.h"
#include "game/economy/store/StoreState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchaseItem.h"
#include "services/purchasing/PurchasingManager.h"

namespace Tarnwell::Game::Economy {

// The store: a free item drawn by weight every day, daily items for the soft and the hard
// currency drawn again every UpdateTimer seconds of unscaled and offline time, chests whose
// taken marks clear with that refresh, and the real-money goods, granted when the purchasing
// module reports a paid order. A paid order of a product the store does not sell is declined,
// so it stays open at the store. The pre-registration bonus is granted once per save.
class StoreManager final : public ZazeZode::Core::IManager,
                           public IDayUpdatable,
                           public std::enable_shared_from_this<StoreManager> {
    BUNKER_TYPE("Tarnwell.Game.Economy", StoreManager, "Tarnwell.Game")

public:
    using IShopItemData = ZazeZode::Game::IShopItemData;
    using IPurchaseItem = ZazeZode::Modules::Purchasing::IPurchaseItem;

    // The state, the store and offers configs, availability, rewards and offers; the
    // purchasing module and the chronometer at Init (the purchasing module when the program
    // has one).
    explicit StoreManager(Platform::IObjectResolver& resolver);

    // Learns the products it sells and takes over the paid orders, before the purchasing
    // module hands on the orders left pending; then follows the unscaled frame time.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // The first start's draws, the time away (not on the first launch), then the
    // pre-registration bonus among earlier purchases, not awaited.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    // A store product goes to the purchasing module, its goods come with the paid order;
    // anything else is granted at once, without a mark or an event.
    void PurchaseShopItem(const std::shared_ptr<IShopItemData>& shopItem);
    // A common item was taken (its price already paid): its rewards when takeReward is set,
    // its once-a-day mark, and OnReceived. An id the store does not hold is logged.
    void ReceiveItem(const std::string& id, bool takeReward);
    // None, logged, for an unknown id.
    std::shared_ptr<ZazeZode::Game::StoreShopItemData> GetCommonItemData(std::string_view id) const;
    std::shared_ptr<IShopItemData> GetItemDataForAll(std::string_view id) const;
    // None when the store offers no such item.
    std::shared_ptr<StoreItemSaveData> GetItemSaveData(std::string_view id) const;
    const StoreState::Items& AllStoreItems() const { return state_->AllStoreItems(); }

    // A new free item.
    void DayUpdate() override;
    // The refresh timer: its remainder is kept, several periods missed are one refresh.
    void Tick(float delta);
    // New daily items for the soft, then the hard currency; the chests' marks cleared.
    void UpdateItems();
    void UpdateFreeItem();
    // The goods of a paid order; see the class comment.
    void OnPurchaseSucceeded(const std::shared_ptr<IPurchaseItem>& purchaseItem);

    // Set when the pre-registration bonus was granted at this start; the main screen shows
    // it and clears the flag. Decided once IsPreRegistrationChecked: the earlier purchases
    // were looked at and a bonus among them granted.
    bool IsNeedShowPreRegister() const { return isNeedShowPreRegister_; }
    bool IsPreRegistrationChecked() const { return preRegistrationChecked_; }
    void SetNeedShowPreRegister(bool value) { isNeedShowPreRegister_ = value; }

    Platform::Observable<void> ItemsUpdated() const { return itemsUpdated_.AsObservable(); }
    Platform::Observable<std::shared_ptr<IPurchaseItem>> OnPurchased() const {
        return onPurchased_.AsObservable();
    }
    Platform::Observable<std::shared_ptr<ZazeZode::Game::ShopItemData>> OnReceived() const {
        return onReceived_.AsObservable();
    }

private:
    // The ids of the daily pool priced in the currency, at most half of ItemsCount.
    std::vector<std::string> CreateDailyItemsIds(const ZazeZode::Core::CurrencyKey& currency) const;
    std::string CreateFreeItemId() const;
    bool IsOpen(const ZazeZode::Game::OpenConditionKey& condition) const;
    Platform::Task<> Grant(std::shared_ptr<IPurchaseItem> purchaseItem,
                           std::shared_ptr<IShopItemData> shopItem);
    Platform::Task<> ApplyNonConsumedItems();
    // True once the goods of a paid order were granted; false for one declined or granted
    // before.
    Platform::Task<bool> Deliver(std::shared_ptr<IPurchaseItem> purchaseItem);
    bool IsPreRegistration(std::string_view id) const;

    Platform::IObjectResolver& resolver_;
    std::shared_ptr<StoreState> state_;
    std::shared_ptr<const ZazeZode::Game::StoreConfig> config_;
    std::shared_ptr<const ZazeZode::Game::OffersConfig> offersConfig_;
    std::shared_ptr<IAvailabilityManager> availabilityManager_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Lazy<OffersManager> offersManager_;
    std::shared_ptr<ZazeZode::Modules::Purchasing::PurchasingManager> purchasingManager_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    std::unordered_map<std::string, std::shared_ptr<IShopItemData>> realItems_;
    bool isNeedShowPreRegister_ = false;
    bool preRegistrationChecked_ = false;
    Platform::CompositeDisposable subscriptions_;
    Platform::Subject<void> itemsUpdated_;
    Platform::Subject<std::shared_ptr<IPurchaseItem>> onPurchased_;
    Platform::Subject<std::shared_ptr<ZazeZode::Game::ShopItemData>> onReceived_;
};

}  // namespace Tarnwell::Game::Economy
