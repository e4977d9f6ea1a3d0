#pragma once
// The least of the board's item controllers, its item-info router and its drag messages that
// the heads-up widgets read, until the board scene's own types take their place: the selected
// item is known by its instance id, the info button goes to whatever opens an item's
// information, and a board item's picture is skeletal when its asset is a skeleton.

#include <string>

#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/ui/board/StatInfo.h"
#include "platform/assets/AssetCatalogue.h"

namespace Tarnwell::Game::UI::Main {

// A board item as the selection hands it over.
class SelectedItem {
public:
    virtual ~SelectedItem() = default;
    // The instance id of the item on the board.
    virtual const std::string& Id() const = 0;
};

// Opens the information screen of a board item (chain info or a progress item's page).
class IItemsInfoRouter {
public:
    virtual ~IItemsInfoRouter() = default;
    virtual void OpenControllerInfo(const SelectedItem* item) = 0;
};

// Published while an item that feeds the bunker score is dragged over the bunker.
struct FeedPreviewStarted {
    Factories::Stats::StatInfo StatInfo;
};
struct FeedPreviewEnded {};

// Whether the kind's picture is a skeleton rather than a sprite.
inline bool IsSkeletalItemView(const ZazeZode::Game::MergeItemViewComponent& view,
                               const Platform::AssetCatalogue& catalogue) {
    const Platform::AssetEntry* entry = catalogue.Find(view.Asset.Key());
    return entry != nullptr && entry->Type == "Skeleton";
}

}  // namespace Tarnwell::Game::UI::Main
