#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// An item of a kind was fed to the bunker.
class FeedKrakenFeatChecker final : public FeatChecker {
public:
    explicit FeedKrakenFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::FeedItem;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override;

    // The fed kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Economy
