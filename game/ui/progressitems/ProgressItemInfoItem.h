/*
 * Declares a list entry that is either locked or unlocked, a state held entirely by whether saved_
 * is null. The owner injects it, calls PostInstantiate with a config row, then awaits
 * SpawnAnimation. The entry shares its services but only borrows the row, the saved record and the
 * resolver, so their owners must outlive its use of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/data/progress/ItemProgressData.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/progressitems/HeadItemController.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class TweenManager;
}
namespace ZazeZode::Game {
// Named here without its header, since only a shared_ptr to it is declared; the .cpp includes the
// full type to look up chains.
class ItemChainsConfig;
}

namespace Tarnwell::Game::UI {

// One enemy or visitor of the list: unlocked, its progress and what it is about (an enemy's
// description, a visitor's spawns against its daily limit); locked, its silhouette and the
// bunker level that brings it. Info opens its description.
class ProgressItemInfoItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", ProgressItemInfoItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::ComponentRef<Platform::TextLabel> itemName;
    Platform::ComponentRef<Platform::TextLabel> itemDesc;
    Platform::ComponentRef<Platform::TextLabel> progressText;
    Platform::ComponentRef<Platform::TextLabel> lockedInfoText;
    Platform::ComponentRef<Platform::Slider> progressSlider;
    Platform::NodeRef lockedContainer;
    Platform::NodeRef descriptionContainer;
    // Used for both the picture and the name while locked. An unlocked picture is tinted white,
    // while an unlocked name takes activeNameColor.
    Platform::ColorF lockedColor{0.0F, 0.0F, 0.0F, 1.0F};
    Platform::ColorF activeNameColor = Platform::ColorF::White();
    Platform::ComponentRef<RewardController> rewardController;
    // Localization key for the locked text, which receives the level as its single argument.
    std::string lvlLocalizeKey;
    // Used for visitors only; an enemy's description key comes from its config row.
    std::string descriptionLocalize;
    // Time for one entry to grow. The list waits for each entry in turn, so this adds up: ten
    // entries at 0.15 take about 1.5 in total.
    float spawnDuration = 0.15F;
    // An enemy's heads: one per chain of the items it asks for.
    Platform::ComponentRef<HeadItemController> headItemTemplate;
    Platform::NodeRef headParent;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // The row is kept by address, so pass one that lives in the config and not a temporary.
    void PostInstantiate(const ZazeZode::Game::ItemProgressData& data,
                         Platform::CompositeDisposable& disp);
    Platform::Task<> SpawnAnimation();
    void DeactivateView();
    std::string GetLockedDescription() const;
    std::string GetDescription() const;
    void ShowInfoScreen();
    void CreateHeads();
    const std::vector<HeadItemController*>& Heads() const { return heads_; }

    // Settled by PostInstantiate and not looked up again, so an item activated later still counts
    // as locked here until the entry is rebuilt.
    bool Unlocked() const { return saved_ != nullptr; }

private:
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<const ZazeZode::Game::ProgressItemsConfig> progressItemsConfig_;
    std::shared_ptr<Board::ProgressItemsManager> progressItemsManager_;
    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
    Platform::IObjectResolver* resolver_ = nullptr;
    // Not owned: these point to components on the copied nodes, which CreateHeads destroys before
    // it refills the list.
    std::vector<HeadItemController*> heads_;
    const ZazeZode::Game::ItemProgressData* data_ = nullptr;
    // Null while locked. Otherwise it points into a record held by the progress manager, so
    // numbers read through it are current at the time of reading.
    const Board::ProgressItemSaveData* saved_ = nullptr;
};

}  // namespace Tarnwell::Game::UI
