/*
 * Fills one reward row of a milestone: the icon loads through an unawaited task, while the amount
 * text is formatted and set at once.
 */
#include "game/ui/mainscreen/RewardMilestoneItem.h"

#include <algorithm>

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Main {

void RewardMilestoneItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("valueText", valueText);
}

std::string RewardMilestoneItem::AmountText(const std::string& amount) {
    const bool digits =
        std::all_of(amount.begin(), amount.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? "+" + amount : amount;
}

void RewardMilestoneItem::Init(std::optional<Platform::AssetReference> iconReference,
                               const std::string& amount) {
    if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
        // The load isn't awaited, so the label below gets its text without waiting for the
        // picture. "25" becomes "+25", while "x2" or "1.5" stays unchanged.
        Platform::Forget(image->Init(std::move(iconReference)));
    }
    if (Platform::TextLabel* label = valueText.Get()) label->SetText(AmountText(amount));
}

}  // namespace Tarnwell::Game::UI::Main
