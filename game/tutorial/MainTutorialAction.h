#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "game/data/tutorial/BottomBarScreenParams.h"
#include "game/data/tutorial/ItemStatParams.h"
#include "game/data/tutorial/MergeItemKeyParams.h"
#include "game/data/tutorial/MergeItemKeysParams.h"
#include "game/data/tutorial/MergeItemsChainKeyParams.h"
#include "game/data/tutorial/SpawnItemsTutorialParams.h"
#include "game/tutorial/BaseGameTutorialAction.h"
#include "game/ui/bottombar/BottomBarController.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/mainscreen/MilestoneController.h"
#include "game/ui/mainscreen/QuestsController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {
class BaseItemController;
class FieldController;
class ItemStorageService;
class ItemsInteractionsManager;
class MergeManager;
}  // namespace Tarnwell::Game::Board

namespace ZazeZode::Game {
class ItemChainsConfig;
}  // namespace ZazeZode::Game

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The main screen's tutorial steps: they teach the board. Each shows the overlay and waits
// for the overlay to go or for the player's move on the board, which the board's own
// managers carry out; no step changes the game's state. The board's scene objects (the field,
// the slot choice, the bunker, the cameras) are looked up in the loaded scenes when a step
// needs them.
class MainTutorialAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<Game::UI::Main::MainScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", MainTutorialAction, "Tarnwell")

public:
    using ItemKeyParams = std::shared_ptr<Tarnwell::UI::Tutorial::MergeItemKeyParams>;

    Platform::ComponentRef<Tarnwell::UI::BottomBar::BottomBarController> bottomBarController;
    Platform::ComponentRef<Game::UI::Main::QuestsController> questsController;
    Platform::ComponentRef<Game::UI::Main::MilestoneController> milestoneController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // The steps under the names the design data calls.
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry);

    // Points at the station until the board holds the count of the produced kind.
    Platform::Task<> PointToStation(
        TutorialParamsPtr params, ItemKeyParams station,
        std::shared_ptr<Tarnwell::UI::Tutorial::SpawnItemsTutorialParams> spawn);
    // Glides from item to item until an item of the next grade exists.
    Platform::Task<> MergeItems(TutorialParamsPtr params,
                                std::shared_ptr<Tarnwell::UI::Tutorial::MergeItemKeysParams> keys);
    Platform::Task<> ClickToQuests(TutorialParamsPtr params);
    // Nothing without a row of that stat on the item panel.
    Platform::Task<> ShowItemStats(TutorialParamsPtr params,
                                   std::shared_ptr<Tarnwell::UI::Tutorial::ItemStatParams> stat);
    // Ends when an item of the kind is chosen on the board.
    Platform::Task<> SelectItem(TutorialParamsPtr params, ItemKeyParams item);
    Platform::Task<> ShowRocketInfo(
        TutorialParamsPtr params,
        std::shared_ptr<Tarnwell::UI::Tutorial::MergeItemsChainKeyParams> chain);
    // Points at the bottom bar's button that opens the screen; the player presses it.
    Platform::Task<> PointToBottomBar(
        TutorialParamsPtr params,
        std::shared_ptr<Tarnwell::UI::Tutorial::BottomBarScreenParams> screen);
    // Glides from the item to the bunker until an item of the kind is fed.
    Platform::Task<> FeedItemToBunker(TutorialParamsPtr params, ItemKeyParams item);
    Platform::Task<> ShowMilestones(TutorialParamsPtr params);
    Platform::Task<> ShowBunker(TutorialParamsPtr params);

private:
    struct ItemPosition {
        Game::Board::BaseItemController* view = nullptr;
        Platform::Vector3 point;
    };

    // Waits until the board has an item of the kind with its view: the first in registry
    // order at each look.
    Platform::Task<ItemPosition> GetItemInfoPosition(ZazeZode::Game::MergeItemKey key);
    // The view of the first registry item of the kind; null while none has one.
    Game::Board::BaseItemController* FindItemView(const ZazeZode::Game::MergeItemKey& key) const;
    // Where the board's camera shows the object; none without that camera.
    std::optional<Platform::Vector3> ScreenPoint(const Platform::Node& node) const;
    Platform::Node* BunkerNode() const;
    // The board's field; null while the board's scene is not loaded.
    Game::Board::FieldController* Field() const;
    Platform::Task<> CloseOverlay(bool fast);

    std::shared_ptr<Game::Board::ItemStorageService> itemStorageService_;
    std::shared_ptr<Game::Board::MergeManager> mergeManager_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chainsConfig_;
    std::shared_ptr<Game::Board::ItemsInteractionsManager> itemsInteractionsManager_;
    // Weak: the scenes hold the screen that holds this component.
    std::weak_ptr<Platform::SceneManager> scenes_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
