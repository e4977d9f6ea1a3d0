/*
 * Shows what feeding an item yields as an icon, a title and an amount. Init reads the item's
 * feeding component, hides the whole row when there is none, and otherwise has the stat factory
 * turn it into the values that fill the widgets.
 */
#include "game/ui/progressitems/FeedInfoItem.h"

#include <optional>

#include "common/format/AmountUtils.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/ui/items/StatInfoFactory.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void FeedInfoItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("title", title)("amount", amount);
}

void FeedInfoItem::Inject(Platform::IObjectResolver& resolver) {
    statInfoFactory_ = resolver.ResolveOptional<Factories::Stats::StatInfoFactory>();
}

void FeedInfoItem::Init(const ZazeZode::Game::MergeItemData* data) {
    // Null data is accepted and treated like an item without the component.
    const auto* feeding =
        data ? data->GetComponent<ZazeZode::Game::FeedingRewardComponent>() : nullptr;
    // Set in both directions, so a row hidden for one item comes back when Init is called with
    // another that can be fed.
    GetNode().SetActive(feeding != nullptr);
    if (feeding == nullptr || !statInfoFactory_) return;
    std::optional<Factories::Stats::StatInfo> stat =
        statInfoFactory_->CreateSpecificStat(data->Id(), *feeding);
    if (!stat) return;
    if (ZazeZode::UI::AddressableImage* image = icon.Get())
        Platform::Forget(image->Init(stat->Asset));
    if (Platform::TextLabel* label = title.Get()) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(stat->Title));
    }
    if (Platform::TextLabel* label = amount.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(stat->Value));
    }
}

}  // namespace Tarnwell::Game::UI
