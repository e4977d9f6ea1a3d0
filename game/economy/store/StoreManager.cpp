/*
 * Runs the store: it picks the items on offer, gives out what is taken and delivers what was paid
 * for. A timer renews the daily items, while the free item changes with the day. Paid products
 * take a longer path: the purchase is handed to the purchasing module, whose success event leads
 * through Deliver to Grant, where the rewards are given and the sale announced. Purchases from
 * earlier runs that are still listed at start-up use the same path, but just for the
 * pre-registration bonus.
 */
#include "game/economy/store/StoreManager.h"

#include <cmath>
#include <utility>

#include "common/random/RandomUtils.h"
#include "core/contracts/save/ISaveManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/offers/OfferShopItemData.h"
#include "game/data/rewards/Currency.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::StoreShopItemData;

namespace {

const std::string kTag = Platform::LogTag("StoreManager");

}  // namespace

StoreManager::StoreManager(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      state_(resolver.Resolve<StoreState>()),
      config_(resolver.Resolve<ZazeZode::Game::StoreConfig>()),
      offersConfig_(resolver.Resolve<ZazeZode::Game::OffersConfig>()),
      availabilityManager_(resolver.Resolve<IAvailabilityManager>()),
      rewardsManager_(
          resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()),
      offersManager_(resolver.ResolveLazy<OffersManager>()) {}

Platform::Task<AsyncResult<>> StoreManager::Init() {
    // The products are known before any paid order arrives: the purchasing module hands on
    // the orders an earlier run left pending during its own post-initialisation.
    for (const auto& [id, item] : config_->AllRealItems()) realItems_.emplace(id, item);
    for (const auto& offer : offersConfig_->ValidOffers()) {
        // The first entry keeps an id, so an offer that repeats one is logged and cannot replace
        // the product already there.
        if (!realItems_.emplace(offer->Id(), offer).second) {
            Platform::Log::Error(kTag + "The offer " + offer->Id() + " repeats a store id");
        }
    }
    // The module is optional: without it the rest of the store works, and buying a paid product
    // ends in a logged error.
    purchasingManager_ =
        resolver_.ResolveOptional<ZazeZode::Modules::Purchasing::PurchasingManager>();
    if (purchasingManager_) {
        subscriptions_.Add(purchasingManager_->OnPurchaseSucceeded().Subscribe(
            [this](const std::shared_ptr<IPurchaseItem>& item) { OnPurchaseSucceeded(item); }));
    }
    chronometerManager_ = resolver_.Resolve<ZazeZode::Core::IChronometerManager>();
    subscriptions_.Add(
        chronometerManager_->OnUnscaledTick().Subscribe([this](float delta) { Tick(delta); }));
    co_return AsyncResult<>();
}

Platform::Task<AsyncResult<>> StoreManager::PostInit() {
    // If either the daily items or the free item is missing, both are drawn again.
    if (state_->AllStoreItems().empty() || !state_->FreeStoreItem()) {
        UpdateFreeItem();
        UpdateItems();
    }
    if (!chronometerManager_->IsFirstLaunch()) {
        // The time away enters as a single step, so even a long absence renews the items at most
        // once here.
        Tick(static_cast<float>(chronometerManager_->OfflineTime().Value()));
    }
    // Start-up does not wait for these grants; preRegistrationChecked_ tells when they are
    // through.
    Platform::Forget(ApplyNonConsumedItems());
    co_return AsyncResult<>();
}

// With a period of 100, a timer of 90 and a step of 250, the sum of 340 causes one renewal and
// leaves 40. The absolute value lets a timer pushed far below zero recover: -120 renews and leaves
// 20. A period of zero or less renews nothing.
void StoreManager::Tick(float delta) {
    float timer = state_->Timer() + delta;
    const auto period = static_cast<float>(config_->UpdateTimer);
    const bool refresh = period > 0 && std::abs(timer) >= period;
    if (refresh) timer = std::fmod(std::abs(timer), period);
    // Stored before the renewal, so subscribers to the update already see the restarted timer.
    state_->SetTimer(timer);
    if (refresh) UpdateItems();
}

void StoreManager::UpdateItems() {
    std::vector<std::string> ids = CreateDailyItemsIds(ZazeZode::Game::CurrencyKeys::Gold);
    for (std::string& id : CreateDailyItemsIds(ZazeZode::Game::CurrencyKeys::Hard)) {
        ids.push_back(std::move(id));
    }
    state_->UpdateItems(ids);
    itemsUpdated_.OnNext();
}

bool StoreManager::IsOpen(const ZazeZode::Game::OpenConditionKey& condition) const {
    // An item without a condition counts as open.
    return condition.ToString().empty() || availabilityManager_->IsFeatureOpen(condition);
}

std::vector<std::string> StoreManager::CreateDailyItemsIds(
    const ZazeZode::Core::CurrencyKey& currency) const {
    std::vector<std::string> candidates;
    for (const auto& item : config_->DailyItems.ItemsPool) {
        const auto* price =
            item ? dynamic_cast<const ZazeZode::Game::Currency*>(item->Price.get()) : nullptr;
        // A null item has no price either, so the first test protects the access to its condition.
        // Items not priced in a currency drop out here too.
        if (!price || !(price->CurrencyKey == currency) || !IsOpen(item->ConditionKey)) continue;
        // An id listed twice in the pool is entered once, so it can neither be offered twice nor
        // gain a better chance.
        if (std::ranges::find(candidates, item->Id()) == candidates.end()) {
            candidates.push_back(item->Id());
        }
    }
    // Each currency gets half the configured number, rounded down: 7 gives 3 and 3, so 6 in all. A
    // negative number gives none, and a short list of candidates gives what it has.
    const std::size_t count = std::min<std::size_t>(
        candidates.size(),
        static_cast<std::size_t>(std::max(config_->DailyItems.ItemsCount, 0) / 2));
    std::vector<std::string> ids;
    while (ids.size() < count) {
        const auto pick = ZazeZode::Common::RandomUtils::GetRandomItem(candidates);
        if (!pick) break;
        ids.push_back(*pick);
        // A drawn id leaves the candidates, so the result has no repeats.
        candidates.erase(std::ranges::find(candidates, *pick));
    }
    return ids;
}

void StoreManager::UpdateFreeItem() {
    std::string id = CreateFreeItemId();
    if (id.empty()) Platform::Log::Warning(kTag + "No free item can be offered today");
    state_->UpdateFreeItem(std::move(id));
}

// Draws by weight: the first item whose running sum reaches the draw wins. With weights 3 and 7
// the sums are 3 and 10, so a draw of 3 takes the first item and a draw of 4 the second. An empty
// id means that no item is open or that no sum reached the draw.
std::string StoreManager::CreateFreeItemId() const {
    std::vector<const ZazeZode::Game::FreeShopItemData*> candidates;
    int total = 0;
    for (const auto& item : config_->FreeItemsPool) {
        if (!item || !IsOpen(item->ConditionKey)) continue;
        candidates.push_back(item.get());
        total += item->Weight;
    }
    if (candidates.empty()) return {};
    const std::int32_t draw =
        ZazeZode::Common::RandomUtils::Random().Next(0, std::max(total, 0) + 1);
    int running = 0;
    for (const ZazeZode::Game::FreeShopItemData* item : candidates) {
        running += item->Weight;
        if (running >= draw) return item->Id();
    }
    return {};
}

// The daily items are left alone; their renewal follows the timer in Tick.
void StoreManager::DayUpdate() {
    UpdateFreeItem();
}

void StoreManager::PurchaseShopItem(const std::shared_ptr<IShopItemData>& shopItem) {
    if (!shopItem) return;
    // A paid product gets no rewards here, since they follow once the purchase succeeds. Other
    // items are handed over at once, and their price is not looked at.
    if (auto product = std::dynamic_pointer_cast<IPurchaseItem>(shopItem)) {
        if (!purchasingManager_) {
            Platform::Log::Error(kTag + "No purchasing module to buy " + shopItem->Id());
            return;
        }
        Platform::Forget(purchasingManager_->PurchaseItem(std::move(product)));
        return;
    }
    Platform::Forget(rewardsManager_->TakeRewards(shopItem->Rewards()));
}

void StoreManager::ReceiveItem(const std::string& id, bool takeReward) {
    std::shared_ptr<StoreShopItemData> item = config_->GetCommonItem(id);
    if (!item) return;  // logged by the config
    // Without takeReward the item is still marked and announced, but gives nothing.
    if (takeReward) Platform::Forget(rewardsManager_->TakeRewards(item->Rewards()));
    if (item->OnceEveryDay && !state_->ReceiveItem(id)) {
        Platform::Log::Error(kTag + "The store does not offer " + id + " to mark it taken");
    }
    onReceived_.OnNext(item);
}

std::shared_ptr<StoreShopItemData> StoreManager::GetCommonItemData(std::string_view id) const {
    return config_->GetCommonItem(id);
}

std::shared_ptr<ZazeZode::Game::IShopItemData> StoreManager::GetItemDataForAll(
    std::string_view id) const {
    return config_->Get(id);
}

std::shared_ptr<StoreItemSaveData> StoreManager::GetItemSaveData(std::string_view id) const {
    for (const StoreState::Item& item : state_->AllStoreItems()) {
        if (item->Id == id) return item;
    }
    return nullptr;
}

bool StoreManager::IsPreRegistration(std::string_view id) const {
    return config_->PreRegistrationItem && config_->PreRegistrationItem->Id() == id;
}

void StoreManager::OnPurchaseSucceeded(const std::shared_ptr<IPurchaseItem>& purchaseItem) {
    Platform::Forget(Deliver(purchaseItem));
}

// True means the grant has finished; a null item, an unknown id or a bonus already taken gives
// false. The item is taken by value because the coroutine outlives the event that passed it. Keep
// the refusals ahead of the first wait, or the event could be over before the order is declined.
Platform::Task<bool> StoreManager::Deliver(std::shared_ptr<IPurchaseItem> purchaseItem) {
    if (!purchaseItem) co_return false;
    const auto found = realItems_.find(purchaseItem->Id());
    if (found == realItems_.end()) {
        // Declined while the order's event runs, so the order stays open and nothing is lost.
        const std::string reason = "the store sells no " + purchaseItem->Id();
        Platform::Log::Error(kTag + "A purchase of " + purchaseItem->Name() + ": " + reason);
        if (purchasingManager_) purchasingManager_->DeclineDelivery(reason);
        co_return false;
    }
    if (IsPreRegistration(purchaseItem->Id())) {
        if (state_->IsPreRegisterBonus()) {
            Platform::Log::Warning(kTag + "The pre-registration bonus was granted already");
            co_return false;
        }
        // Marked before the grant waits, so no second delivery grants it again.
        state_->TakePreRegisterBonus();
    }
    Platform::Task<> grant = Grant(purchaseItem, found->second);
    co_await std::move(grant);
    co_return true;
}

Platform::Task<> StoreManager::Grant(std::shared_ptr<IPurchaseItem> purchaseItem,
                                     std::shared_ptr<IShopItemData> shopItem) {
    // Holds the manager alive while the rewards are awaited. This requires the manager to be owned
    // by a shared_ptr; otherwise shared_from_this throws.
    std::shared_ptr<StoreManager> self = shared_from_this();
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewards =
        rewardsManager_.Get();
    co_await rewards->TakeRewards(shopItem->Rewards());
    if (std::dynamic_pointer_cast<ZazeZode::Game::OfferShopItemData>(shopItem)) {
        offersManager_->BuyOffer(shopItem->Id());
    }
    // Announced last, so subscribers find the rewards given and an offer already passed on as
    // bought.
    onPurchased_.OnNext(purchaseItem);
}

Platform::Task<> StoreManager::ApplyNonConsumedItems() {
    std::shared_ptr<StoreManager> self = shared_from_this();
    if (purchasingManager_) {
        const auto earlier = purchasingManager_->GetNonConsumedItems();
        if (earlier.Success()) {
            for (const std::shared_ptr<IPurchaseItem>& item : earlier.Result()) {
                if (!item || !IsPreRegistration(item->Id())) continue;
                // Once the bonus is taken, no later entry can add anything, so the search ends.
                if (state_->IsPreRegisterBonus()) break;
                // The bonus is announced once it was granted.
                Platform::Task<bool> delivery = Deliver(item);
                if (!co_await std::move(delivery)) continue;
                isNeedShowPreRegister_ = true;
                // The store keeps listing the purchase, so the mark reaches the disk at once:
                // a run ended before the next save would grant the bonus again.
                if (auto saves = resolver_.ResolveOptional<ZazeZode::Core::ISaveManager>()) {
                    saves->Save();
                }
            }
        }
    }
    // Set on each path that runs to the end, also without a purchasing module or after a failed
    // query, so it says that the check is over and not that a bonus was found.
    preRegistrationChecked_ = true;
}

}  // namespace Tarnwell::Game::Economy
