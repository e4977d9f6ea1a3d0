#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/merge/MergeConfig.h"

namespace Tarnwell::Debug {

// Puts an item of a chosen kind (any kind but enemies) on the first free slot, or clears the
// board.
class SpawnItemPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/SPAWN_ITEM";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // Nothing on a full board.
    void SpawnItem();
    void ClearFieldItems();

    const std::vector<const ZazeZode::Game::MergeItemData*>& AvailableItems() const {
        return availableItems_;
    }

private:
    std::string OptionText(const ZazeZode::Game::MergeItemData& row) const;

    std::shared_ptr<Game::Board::ItemsFactory> factory_;
    std::shared_ptr<Game::Board::SlotsManager> slots_;
    std::shared_ptr<Game::Board::MergeManager> merge_;
    std::shared_ptr<const ZazeZode::Game::MergeConfig> config_;
    std::vector<const ZazeZode::Game::MergeItemData*> availableItems_;
    int itemIndex_ = 0;
};

}  // namespace Tarnwell::Debug
