#pragma once

#include <memory>
#include <string>

#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/progress/ProgressItemsConfig.h"

namespace Tarnwell::Debug {

// Activates a progress item (an enemy, a merchant) even while its feature is closed, or
// fills its progress so that it appears on the board.
class ProgressItemsPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/GET_ENEMY";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    void TryUnlockItem();
    // Unlocks, then fills the progress when none of the kind is on the board and a slot is
    // free.
    void SpawnItem();

private:
    const ZazeZode::Game::ItemProgressData* ChosenRow() const;

    std::shared_ptr<Game::Board::SlotsManager> slots_;
    std::shared_ptr<Game::Board::ItemStorageService> storage_;
    std::shared_ptr<Game::Board::ProgressItemsManager> progress_;
    std::shared_ptr<const ZazeZode::Game::ProgressItemsConfig> config_;
    int itemIndex_ = 0;
};

}  // namespace Tarnwell::Debug
