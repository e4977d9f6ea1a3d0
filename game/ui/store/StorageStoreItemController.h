#pragma once

#include <memory>
#include <string>

#include "game/board/model/storages/StoragesManager.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// A storage card: the price of buying the storage or of its next level (the base price times
// the level plus two), its capacity now and next, the restore button of an owned storage that
// is off the board, and the max mark at the last level. Its price only opens the confirmation.
class StorageStoreItemController final : public BaseStoreItemController {
    BUNKER_TYPE("Tarnwell.Game.UI", StorageStoreItemController, "Tarnwell")

public:
    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> restoreButton;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<Platform::TextLabel> slotsCountText;
    Platform::ComponentRef<Platform::TextLabel> nextSlotsCountText;
    Platform::ComponentRef<Platform::TextLabel> maxStateText;
    Platform::NodeRef activeState;
    Platform::NodeRef inactiveState;
    Platform::NodeRef upgradeState;
    Platform::NodeRef maxButtonState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(Params storeItemParams, std::string source, bool combineTitleAndAmount) override;
    void UpdateView();
    void OnInfoClick() override;
    // Restores an owned storage to the board.
    void OnTakeClick(bool takeReward) override;
    void OpenConfirmBuy();

    const PriceButton::Prices& OfferedPrice() const { return price_; }

private:
    std::shared_ptr<Board::StoragesManager> storagesManager_;
    ZazeZode::Game::MergeItemKey storageKey_;
    PriceButton::Prices price_;
};

}  // namespace Tarnwell::Game::UI
