/*
 * Declares one row of the chain list, made up of fixed widgets and of stat and chance rows copied
 * on demand. Its owner calls Init to fill it and ClearItems before filling it again; destruction
 * clears the copies too.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/board/model/stations/OpenedItemsManager.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/rewards/RandomReward.h"
#include "game/ui/chain/ChanceSpawnItem.h"
#include "game/ui/items/ItemLevelController.h"
#include "game/ui/items/StatInfoFactory.h"
#include "game/ui/items/StatItem.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Chain {

// One grade of the chain list: picture, grade badge, stats, and what it spawns with which
// chance. An undiscovered kind shows in the locked tint with its stats locked. Stat and chance
// rows are made at each Init and destroyed by ClearItems.
class MergeItemInfoController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", MergeItemInfoController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::NodeRef statsContainer;
    // Only handed out through GlowContainer; this class never switches it on or off itself.
    Platform::NodeRef glowContainer;
    Platform::ComponentRef<Main::StatItem> statItemTemplate;
    Platform::ComponentRef<Main::ItemLevelController> itemLevelController;
    Platform::ComponentRef<ChanceSpawnItem> chanceSpawnItemTemplate;
    Platform::NodeRef chanceSpawnItemsContainer;
    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    // The background pair follows isCurrent, while the opened and locked pair below tints the
    // picture by the discovered state. The two choices are independent, so a current item may also
    // be locked.
    Platform::ColorF currentItemColor{1.0F, 0.9F, 0.6F, 1.0F};
    Platform::ColorF otherItemColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF openedItemColor{1.0F, 1.0F, 1.0F, 1.0F};
    // Nearly black and slightly see-through, in contrast to the plain white of a discovered item.
    Platform::ColorF lockedItemColor{0.1F, 0.1F, 0.1F, 0.8F};
    Platform::ComponentRef<Platform::LayoutElement> heightController;
    float currentElementHeight = 80.0F;
    float anotherElementHeight = 64.0F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const ZazeZode::Game::MergeItemKey& key, bool isCurrent);
    void ClearItems();

    // Inside the class the bare name now means this method, which is why the type is written with
    // its namespace throughout.
    const ZazeZode::Game::MergeItemKey& MergeItemKey() const { return key_; }
    Platform::Node* GlowContainer() const { return glowContainer.Get(); }
    // The stat and chance rows made at the last Init.
    const std::vector<Platform::ComponentRef<Main::StatItem>>& StatsItems() const {
        return statsItems_;
    }
    const std::vector<Platform::ComponentRef<ChanceSpawnItem>>& ChanceSpawnItems() const {
        return chanceSpawnItems_;
    }

protected:
    void OnDestroy() override { ClearItems(); }

private:
    void CreateChances(const ZazeZode::Game::MergeItemData& data);
    void AddChances(const ZazeZode::Game::RandomReward& reward);

    // Not owned; it is kept after Inject because rows are copied and injected later, at Init.
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<Factories::Stats::StatInfoFactory> statInfoFactory_;
    // May be null, in which case each item counts as undiscovered.
    std::shared_ptr<Board::OpenedItemsManager> openedItemsManager_;
    // Holds a default key until the first Init.
    ZazeZode::Game::MergeItemKey key_;
    // References instead of plain pointers, so a row destroyed elsewhere reads as null and
    // ClearItems passes over it.
    std::vector<Platform::ComponentRef<Main::StatItem>> statsItems_;
    std::vector<Platform::ComponentRef<ChanceSpawnItem>> chanceSpawnItems_;
};

}  // namespace Tarnwell::Game::UI::Chain
