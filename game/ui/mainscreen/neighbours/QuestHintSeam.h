#pragma once
// The board's idle hint as the quests strip reaches it, until the board's hint controller
// lands: it is told which strip to point at when a completed quest waits to be claimed.

namespace Tarnwell::Game::UI::Main {

class QuestsController;

class IPointerHelperController {
public:
    virtual ~IPointerHelperController() = default;
    virtual void SetQuestController(QuestsController* quests) = 0;
};

}  // namespace Tarnwell::Game::UI::Main
