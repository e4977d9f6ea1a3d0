#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
#include "game/data/store/IShopItemData.h"
#include "game/data/store/StoreConfig.h"
#include "game/economy/store/StoreManager.h"
#include "game/ui/rewards/RewardController.h"
#include "game/ui/store/IStoreItemParams.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/CompositeDisposable.h"
#include "services/purchasing/IPurchaseItem.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// A store card: one saved store entry, its row and its main reward's view. Every start replaces
// the subscriptions of the one before (so a press reaches the card once), and all of them end
// when the store starts hiding.
class BaseStoreItemController : public Platform::Component {
public:
    using Params = std::shared_ptr<const IStoreItemParams>;

    Platform::ComponentRef<RewardController> rewardController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Null params keep the previous ones; source names the place for analytics.
    virtual void Init(Params storeItemParams, std::string source, bool combineTitleAndAmount);
    virtual void OnTakeClick(bool takeReward) = 0;
    virtual void OnInfoClick() = 0;
    virtual void OnTakeSuccess(
        const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& /*purchaseItem*/) {}

    const Params& ItemParams() const { return itemParams_; }
    const std::shared_ptr<ZazeZode::Game::IShopItemData>& Data() const { return data_; }
    const std::shared_ptr<Economy::StoreItemSaveData>& SaveData() const { return saveData_; }

protected:
    void OnDestroy() override { subscriptions_.Dispose(); }

    // Held until the next start or until the store starts hiding.
    void Listen(Platform::Disposable subscription) { subscriptions_.Add(std::move(subscription)); }
    // Subscribes a button's presses to a method of this card.
    template <class Source, class Callback>
    void ListenTo(Source&& source, Callback callback) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        Listen(source.Subscribe([weak, callback](const auto&... values) {
            if (!weak.expired()) callback(values...);
        }));
    }

    std::shared_ptr<Platform::IObjectResolver> Resolver() const { return resolver_.lock(); }
    Economy::StoreManager& GetStoreManager() const { return *storeManager_; }
    const std::shared_ptr<ZazeZode::Core::IScreenSystem>& GetScreenSystem() const {
        return screenSystem_;
    }
    Board::ItemsInfoRouter* GetItemsInfoRouter() const { return itemsInfoRouter_.get(); }
    Board::SlotsManager* GetSlotsManager() const { return slotsManager_.get(); }
    ZazeZode::Adapters::Modules::Economy::IRewardsManager& GetRewardsManager() const {
        return *rewardsManager_;
    }
    // The currencies among the rewards fly from the view (the card without one) to their
    // counters.
    void FlyCurrencies(const std::vector<ZazeZode::Game::IShopItemData::RewardPtr>& rewards,
                       const Platform::Component* from) const;

private:
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<const ZazeZode::Game::StoreConfig> storeConfig_;
    std::shared_ptr<Economy::StoreManager> storeManager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Board::ItemsInfoRouter> itemsInfoRouter_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Board::SlotsManager> slotsManager_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Params itemParams_;
    std::shared_ptr<ZazeZode::Game::IShopItemData> data_;
    std::shared_ptr<Economy::StoreItemSaveData> saveData_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI
