/*
 * Puts one reward's icon and amount into its view; either part may be unset and is then skipped.
 */
#include "game/ui/milestones/RewardMilestoneItem.h"

#include <algorithm>
#include <cctype>

#include "platform/async/Forget.h"

namespace Tarnwell::Game::UI {

std::string RewardMilestoneItem::AmountText(const std::string& amount) {
    // "50" becomes "+50", while "1h" or "-5" stays as it is because of the character that is no
    // digit. The lambda takes unsigned char since isdigit is undefined for negative values other
    // than EOF.
    const bool digits = std::all_of(amount.begin(), amount.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? "+" + amount : amount;
}

void RewardMilestoneItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("valueText", valueText);
}

void RewardMilestoneItem::Init(const Platform::AssetReference& iconAddress,
                               const std::string& amount) {
    if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
        // The icon load is not awaited, so the amount can appear before the icon.
        Platform::Forget(image->Init(iconAddress));
    }
    if (Platform::TextLabel* label = valueText.Get()) label->SetText(AmountText(amount));
}

}  // namespace Tarnwell::Game::UI
