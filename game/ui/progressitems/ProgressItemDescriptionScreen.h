/*
 * Declares the screen that describes one item at a time. Which item is decided by
 * ProgressItemInfoParams, the parameter type bound through BaseScreenOf: an entry of the item list
 * builds it from its row's key and asks the screen system for this screen. The public references
 * are the parts on display, and the private pointers are shared services.
 */
#pragma once

#include <memory>
#include <string>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/params/ProgressItemInfoParams.h"
#include "game/ui/progressitems/FeedInfoItem.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
// A forward declaration is enough, because this header only holds a shared_ptr to the manager;
// code that calls it needs the full type.
class TweenManager;
}

namespace Tarnwell::Game::UI {

// One enemy or visitor described: picture (black until it is unlocked), name, description,
// health, and an enemy's reward or a visitor's spawns against its daily limit.
class ProgressItemDescriptionScreen final
    : public ZazeZode::UI::BaseScreenOf<ProgressItemInfoParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", ProgressItemDescriptionScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> backButton;
    Platform::ComponentRef<Main::UIItemViewController> itemController;
    Platform::ComponentRef<Platform::TextLabel> itemName;
    Platform::ComponentRef<Platform::TextLabel> itemDesc;
    Platform::ComponentRef<Platform::TextLabel> healthText;
    Platform::NodeRef healthContainer;
    Platform::ComponentRef<RewardController> rewardController;
    Platform::ComponentRef<Platform::TextLabel> description;
    std::string descriptionLocalize;
    Platform::ComponentRef<FeedInfoItem> feedItem;
    // The panel that grows in once the screen is shown.
    Platform::NodeRef content;
    // Starts at 0.15, like spawnDuration of a list entry, but the two are separate fields, so
    // changing one leaves the other as it is.
    float animationDuration = 0.15F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;

    bool Opened() const;

private:
    void OnBack();

    // Shared ownership keeps these objects alive while the screen holds them. The config is a
    // pointer to const, so it can be read here but not changed.
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Board::ProgressItemsManager> progressItemsManager_;
    std::shared_ptr<const ZazeZode::Game::ProgressItemsConfig> progressItemsConfig_;
    std::shared_ptr<Platform::TweenManager> tweens_;
};

}  // namespace Tarnwell::Game::UI
