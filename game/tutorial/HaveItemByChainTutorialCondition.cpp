/*
 * Answers the chain condition by turning the chain key into its list of item kinds, then comparing
 * the DataId of the board's items with that list.
 */
#include "game/tutorial/HaveItemByChainTutorialCondition.h"

#include <algorithm>
#include <string_view>

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

bool HaveItemByChainTutorialCondition::CheckCondition(
    const HaveItemByChainTutorialConditionData& data) const {
    const ZazeZode::Game::ItemChainData* chain =
        itemChainsConfig_->Find(data.ChainKey().ToString());
    if (chain == nullptr) return false;
    const auto& items = itemStorageService_->Items();
    // One match is enough, so both scans stop at the first; an empty board gives false.
    return std::any_of(items.begin(), items.end(), [chain](const auto& item) {
        return std::any_of(chain->Keys.begin(), chain->Keys.end(), [&item](const auto& key) {
            return key.Equals(std::string_view(item.DataId));
        });
    });
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
