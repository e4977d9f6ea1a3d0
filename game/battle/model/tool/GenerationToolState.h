#pragma once

#include <cstdint>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The generation tool's level index, an index into the tool levels of the odds config.
class GenerationToolState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", GenerationToolState, "Tarnwell.Runtime")

public:
    std::string SaveKey() const override { return "GenerationToolState"; }

    std::int32_t LevelIndex() const { return level_; }
    void SetLevel(std::int32_t level) {
        level_ = level;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("level", level_); }

private:
    std::int32_t level_ = 0;
};

}  // namespace Tarnwell::Game::Managers::Battle
