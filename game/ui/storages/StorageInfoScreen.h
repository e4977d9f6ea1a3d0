/*
 * Binds a StorageScreenParams to a screen with one picture, three labels and a close button.
 * Capacity is static and works from the row and level it is given alone, so a caller needs neither
 * a screen nor its injected service to use it.
 */
#pragma once

#include <memory>
#include <string>

#include "game/board/model/items/IItemStorageService.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/params/StorageScreenParams.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// A storage not owned yet: its name, description and the places it starts with.
class StorageInfoScreen final : public ZazeZode::UI::BaseScreenOf<StorageScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", StorageInfoScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<Platform::TextLabel> slotsDescriptionText;
    // Kept as a plain string next to the label for the starting places, apart from the name and
    // description labels.
    std::string slotsDescLocalize;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    // The capacity of the kind at a level, -1 without one.
    static int Capacity(const ZazeZode::Game::MergeItemData* row, int level);

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

private:
    void OnClose();

    // Shared ownership: the service lives at least as long as the screen holds it. Null until it
    // is set.
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
};

}  // namespace Tarnwell::Game::UI
