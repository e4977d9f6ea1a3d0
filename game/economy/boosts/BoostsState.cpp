/*
 * Keeps owned boost ids free of duplicates, on load and on adding, by a linear search that
 * preserves their order.
 */
#include "game/economy/boosts/BoostsState.h"

#include <algorithm>
#include <utility>

namespace Tarnwell::Game::Economy {

Platform::Task<> BoostsState::Init() {
    std::vector<std::string> unique;
    for (const std::string& id : boosts_) {
        if (std::ranges::find(unique, id) == unique.end()) unique.push_back(id);
    }
    // Sizes differ only when a repeat was dropped: a, b, a becomes a, b.
    if (unique.size() != boosts_.size()) {
        boosts_ = std::move(unique);
        SetChanged(true);
    }
    co_return;
}

bool BoostsState::Contains(const std::string& id) const {
    return std::ranges::find(boosts_, id) != boosts_.end();
}

void BoostsState::AddBoost(const std::string& id) {
    if (!Contains(id)) boosts_.push_back(id);
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Economy
