/*
 * Declares a strip item that holds a state and a set of looks, one of which normally matches the
 * state. Init stores the level and works out the state; InitViewState applies that state to the
 * looks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/screens/LevelItemStateController.h"
#include "game/battle/screens/LevelState.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

// One level of the adventures strip: done, to fight now, or locked, each with its look.
class LevelItemController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", LevelItemController, "Tarnwell.Runtime")

public:
    // Matched by each look's own levelState, not by position, so their order is free.
    std::vector<Platform::ComponentRef<LevelItemStateController>> states;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(std::int32_t level);
    // Uses the stored state without working it out again; call Init when the current level has
    // moved.
    void InitViewState();

    LevelState State() const { return state_; }
    std::int32_t Level() const { return level_; }

private:
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    // Borrowed, so it has to stay valid for as long as the item may be refilled.
    Platform::IObjectResolver* resolver_ = nullptr;
    LevelState state_ = LevelState::Uncomplete;
    std::int32_t level_ = 0;
};

}  // namespace Tarnwell::Game::Battle
