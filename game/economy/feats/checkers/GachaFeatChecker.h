#pragma once

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// A piece of hero equipment was summoned; every open summon feat counts it.
class GachaFeatChecker final : public FeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override { return ZazeZode::Game::FeatType::Gacha; }
    bool Check(const FeatMilestoneSaveData& /*feat*/) override { return true; }
    void Progress(const FeatMilestoneSaveData& feat) override { AddProgress(feat); }
};

}  // namespace Tarnwell::Game::Economy
