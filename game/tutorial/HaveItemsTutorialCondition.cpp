/*
 * Tests the listed kinds one after another, counting board items by DataId and giving up at the
 * first kind that falls short.
 */
#include "game/tutorial/HaveItemsTutorialCondition.h"

#include <algorithm>
#include <string_view>

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

bool HaveItemsTutorialCondition::CheckCondition(const HaveItemsTutorialConditionData& data) const {
    const auto& items = itemStorageService_->Items();
    for (const HaveItemTutorialData& wanted : data.ItemKeys()) {
        const auto count = std::count_if(items.begin(), items.end(), [&wanted](const auto& item) {
            return wanted.Key().Equals(std::string_view(item.DataId));
        });
        // With 3 wanted, 2 on the board fail and 3 or more pass.
        if (count < wanted.Count()) return false;
    }
    return true;
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
