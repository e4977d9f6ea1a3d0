#pragma once

#include <string>
#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "game/economy/TakeParamsRecord.h"

namespace ZazeZode::Adapters::Modules::Economy {

// The kind of board item a reward comes from (a fed item), for the buffs that depend on it.
// The economy contracts own its name, though the game defines it.
class SourceRewardTakeParams final : public Game::TakeParamsRecord {
public:
    explicit SourceRewardTakeParams(Game::MergeItemKey itemKey) : ItemKey(std::move(itemKey)) {}

    const Game::MergeItemKey ItemKey;

    bool Equals(const ITakeParams& other) const override {
        const auto* same = dynamic_cast<const SourceRewardTakeParams*>(&other);
        return same && Core::Key::Equal(&same->ItemKey, &ItemKey);
    }
    std::string ToString() const override {
        return "SourceRewardTakeParams { ItemKey = " + ItemKey.ToString() + " }";
    }
};

}  // namespace ZazeZode::Adapters::Modules::Economy
