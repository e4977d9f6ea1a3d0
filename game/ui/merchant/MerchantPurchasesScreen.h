/*
 * Declares the merchant screen, which keeps a list of offer copies made from one template. Its
 * parameters name the board item, whose DataId leads to both the saved merchant and its item data.
 * Show rebuilds the list through CreateSlots.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/merchant/MerchantPurchaseController.h"
#include "game/ui/params/ItemScreenParams.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// A merchant on the board: its picture and name and one offer per slot it saved.
class MerchantPurchasesScreen final : public ZazeZode::UI::BaseScreenOf<ItemScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", MerchantPurchasesScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::SkeletonOrImageController> skeleton;
    Platform::NodeRef itemsParent;
    // Serves as the source of every copy and is required; the copies are switched on after
    // cloning, whatever the template's own state.
    Platform::ComponentRef<MerchantPurchaseController> slotTemplate;
    Platform::ComponentRef<Platform::TextLabel> nameText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;
    void CreateSlots();

    const std::vector<MerchantPurchaseController*>& Slots() const { return slots_; }

private:
    void OnClose();

    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Board::ProgressItemsManager> progressItemsManager_;
    // Kept from Inject, because copies made later need their own injection.
    Platform::IObjectResolver* resolver_ = nullptr;
    // Non-owning pointers to components on the copied nodes. They become invalid when CreateSlots
    // destroys those nodes, so callers shouldn't hold them across a rebuild.
    std::vector<MerchantPurchaseController*> slots_;
};

}  // namespace Tarnwell::Game::UI
