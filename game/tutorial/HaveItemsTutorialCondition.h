#pragma once

#include <memory>

#include "game/board/model/items/ItemStorageService.h"
#include "game/data/tutorial/HaveItemsTutorialConditionData.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds while the board has at least the count of every listed kind; an empty list holds.
class HaveItemsTutorialCondition final
    : public ZazeZode::Modules::Tutorial::BaseTutorialCondition<HaveItemsTutorialConditionData> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveItemsTutorialCondition, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        itemStorageService_ = resolver.Resolve<Game::Board::ItemStorageService>();
    }

protected:
    bool CheckCondition(const HaveItemsTutorialConditionData& data) const override;

private:
    std::shared_ptr<const Game::Board::ItemStorageService> itemStorageService_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
