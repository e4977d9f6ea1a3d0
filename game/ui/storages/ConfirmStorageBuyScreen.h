/*
 * Declares the dialog that confirms a storage's next level. Its ConfirmBuyStorageScreenParams
 * carry the storage key, the shop item and the price; the widgets are bound in VisitFields and the
 * services resolved in Inject, and Show relies on both having run.
 */
#pragma once

#include <memory>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/economy/store/StoreManager.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/storages/ConfirmBuyStorageScreenParams.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The purchase of a storage's next level: its places now and after, and the price that buys
// it from the store.
class ConfirmStorageBuyScreen final
    : public ZazeZode::UI::BaseScreenOf<ConfirmBuyStorageScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", ConfirmStorageBuyScreen, "Tarnwell.Game")

public:
    // Passed to the price button's Init along with the prices.
    static constexpr const char* Source = "upgrade_storage";

    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    // Hidden when the count at the current level is negative.
    Platform::ComponentRef<Platform::TextLabel> slotsCountText;
    Platform::ComponentRef<Platform::TextLabel> nextSlotsCountText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;
    // Runs on the price button's success signal; a direct call hands over the shop item without
    // going through that button.
    void Buy();

private:
    void OnClose();

    std::shared_ptr<Board::StoragesManager> storagesManager_;
    std::shared_ptr<Economy::StoreManager> storeManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
};

}  // namespace Tarnwell::Game::UI
