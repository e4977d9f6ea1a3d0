#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/ItemSaveData.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
#include "game/data/progress/MerchantSlotData.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One offer of a merchant: the reward its slot offers now, for its price. Buying it sends
// the merchant away with the reward; a board item's offer shows its chain on info.
class MerchantPurchaseController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", MerchantPurchaseController, "Tarnwell.Game")

public:
    static constexpr const char* Source = "merchant_item";

    Platform::ComponentRef<RewardController> rewardController;
    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // disp: the screen's subscriptions, ended as it starts to hide.
    void Init(const Board::ItemSaveData& item, const ZazeZode::Game::MerchantSlotData& slot,
              Platform::CompositeDisposable& disp);
    void SuccessPurchase();
    void OnInfoClicked();

    const RewardController::Reward& Reward() const { return reward_; }

private:
    std::shared_ptr<Board::ProgressItemsManager> progressItemsManager_;
    std::shared_ptr<Board::ItemsInfoRouter> itemsInfoRouter_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    Board::ItemSaveData itemSaveData_;
    RewardController::Reward reward_;
};

}  // namespace Tarnwell::Game::UI
