/*
 * Fills one stat row and switches its look. Init picks the colour entry for the stat type, sets
 * title, colours and value, then waits for the icon and tints it. ChangeState and ResetState later
 * reuse the entry that Init stored, so before Init they move the row but leave its colours alone.
 */
#include "game/ui/items/StatItem.h"

#include <algorithm>

#include "common/format/AmountUtils.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Main {

void StatItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("container", container)("defaultPosition", defaultPosition);
    fields("activePosition", activePosition)("icon", icon)("valueText", valueText);
    fields("titleText", titleText)("bgImage", bgImage)("borderImage", borderImage);
    fields("lockedColor", lockedColor)("statColorInfos", statColorInfos);
}

std::string StatItem::FormatValue(std::int32_t value) {
    const std::string amount = ZazeZode::Common::AmountUtils::ToPrettyString(value);
    return value >= 0 ? "+" + amount : amount;
}

Platform::Task<> StatItem::Init(ZazeZode::Game::StatsType statType, Platform::AssetReference asset,
                                std::int32_t value, std::string title, bool showLocked) {
    statType_ = statType;
    auto found =
        std::find_if(statColorInfos.begin(), statColorInfos.end(),
                     [statType](const StatColorInfo& info) { return info.StatType == statType; });
    // Points into this row's own statColorInfos, so that list must not grow, shrink or be replaced
    // while the row is in use. Null means the type has no entry, and the colour steps are then
    // skipped.
    statInfo_ = found == statColorInfos.end() ? nullptr : &*found;
    // An empty title leaves the template's text in place.
    if (auto* label = titleText.Get(); label != nullptr && !title.empty()) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(title));
    }
    // A kind without colours keeps the template's.
    if (statInfo_ != nullptr) {
        if (auto* background = bgImage.Get()) background->SetColor(statInfo_->BaseColor);
        if (auto* border = borderImage.Get()) border->SetColor(statInfo_->BorderColor);
    }
    if (auto* label = valueText.Get()) label->SetText(FormatValue(value));
    auto* image = icon.Get();
    if (image == nullptr) co_return;
    // The row may go while its icon loads.
    auto keep = shared_from_this();
    Platform::Task<> load = image->Init(std::move(asset));
    co_await std::move(load);
    // The icon reference is read again because the pointer taken before the wait may no longer be
    // good.
    if (IsDestroyed() || (image = icon.Get()) == nullptr) co_return;
    image->SetColor(showLocked ? lockedColor : Platform::ColorF::White());
}

// Without a background neither the colour nor the position changes.
void StatItem::ChangeState(bool isActive) {
    auto* background = bgImage.Get();
    if (background == nullptr) return;
    if (statInfo_ != nullptr) {
        background->SetColor(isActive ? statInfo_->ActiveColor : statInfo_->InactiveColor);
    }
    auto* place = (isActive ? activePosition : defaultPosition).Get();
    if (auto* rect = container.Get(); rect != nullptr && place != nullptr) {
        rect->SetAnchoredPosition(place->AnchoredPosition());
    }
}

// Returns to BaseColor, the colour Init gave, whereas ChangeState(false) uses InactiveColor; both
// put the container at defaultPosition.
void StatItem::ResetState() {
    auto* background = bgImage.Get();
    if (background == nullptr) return;
    if (statInfo_ != nullptr) background->SetColor(statInfo_->BaseColor);
    if (auto* rect = container.Get(); rect != nullptr && defaultPosition.Get() != nullptr) {
        rect->SetAnchoredPosition(defaultPosition.Get()->AnchoredPosition());
    }
}

}  // namespace Tarnwell::Game::UI::Main
