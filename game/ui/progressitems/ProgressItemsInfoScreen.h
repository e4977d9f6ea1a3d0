/*
 * Declares the screen that lists enemies or visitors under tabs. It owns no entries directly:
 * items_ points to components on nodes copied from one of the two templates, and each UpdateItems
 * call replaces them all. currentTab_ decides which config rows are listed, and canChangeTab_
 * guards it while a rebuild is running.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/progress/ProgressItemsConfig.h"
#include "game/ui/progressitems/ProgressItemInfoItem.h"
#include "game/ui/progressitems/ProgressItemsScreenParams.h"
#include "game/ui/progressitems/ProgressItemsTab.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The board's enemies or its visitors, one tab each, every entry growing in after the one
// before; tabs do not change while the entries of the last change still grow in.
class ProgressItemsInfoScreen final : public ZazeZode::UI::BaseScreenOf<ProgressItemsScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", ProgressItemsInfoScreen, "Tarnwell.Game")

public:
    std::vector<Platform::ComponentRef<ProgressItemsTab>> progressItemsTabs;
    Platform::ComponentRef<ZazeZode::UI::UIButton> backButton;
    // The node under which the entry copies are placed.
    Platform::NodeRef parent;
    // Both templates carry the same component, so enemies and visitors can differ in layout while
    // sharing one code path.
    Platform::ComponentRef<ProgressItemInfoItem> enemyItemTemplate;
    Platform::ComponentRef<ProgressItemInfoItem> npcItemTemplate;
    Platform::ComponentRef<Platform::TextLabel> itemsTitleText;
    std::string enemyLocalizeKey;
    std::string npcLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

    // Has an effect only if the type differs from the current tab and no rebuild is running.
    void ChangeTab(ZazeZode::Game::ItemProgressType type);
    Platform::Task<> UpdateItems();
    void CloseScreen();

    // The pointers are valid only until the next rebuild, which destroys the entries, so do not
    // hold on to them.
    const std::vector<ProgressItemInfoItem*>& Items() const { return items_; }
    ZazeZode::Game::ItemProgressType CurrentTab() const { return currentTab_; }
    bool CanChangeTab() const { return canChangeTab_; }

private:
    std::shared_ptr<const ZazeZode::Game::ProgressItemsConfig> progressItemsConfig_;
    Platform::IObjectResolver* resolver_ = nullptr;
    std::vector<ProgressItemInfoItem*> items_;
    ZazeZode::Game::ItemProgressType currentTab_ = ZazeZode::Game::ItemProgressType::Enemy;
    // Starts true, but Show clears it before the first rebuild, so the tabs open up once the first
    // entries are in place.
    bool canChangeTab_ = true;
};

}  // namespace Tarnwell::Game::UI
