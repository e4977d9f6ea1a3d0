/*
 * Keeps the hero's level and experience as saved data. Each setter marks the state changed itself,
 * so callers need no extra call, but neither checks its value: range and surplus are worked out by
 * HeroManager.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The hero's level index (0 for the first level) and the experience gathered towards the next.
class HeroState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", HeroState, "Tarnwell.Runtime")

public:
    std::string SaveKey() const override { return "HeroState"; }

    std::int32_t LevelIndex() const { return level_; }
    float Progress() const { return progress_; }

    void SetLevel(std::int32_t level) {
        level_ = level;
        SetChanged(true);
    }
    void SetProgress(float progress) {
        progress_ = progress;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        // These names are part of the saved form; a renamed one no longer matches existing saves.
        fields("level", level_);
        fields("progress", progress_);
    }

private:
    std::int32_t level_ = 0;
    float progress_ = 0.0f;
};

}  // namespace Tarnwell::Game::Managers::Battle
