/*
 * Shows one stat as a name and a formatted value, and keeps the name right when the language
 * changes. Init stores the stat's term, and ShowName turns it into text, both at once and from the
 * language subscription. The value is formatted once per Init and is not touched by a change of
 * language.
 */
#include "game/battle/screens/equipments/StatItem.h"

#include <cstdint>

#include "common/format/AmountUtils.h"
#include "game/battle/screens/equipments/StatsLocalizeKeys.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::UI::Equipments {

namespace {
const std::string kTag = Platform::LogTag("StatItem");
}  // namespace

using Managers::Battle::BattleStatType;

void StatItem::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("statText", statText).Required("valueText", valueText);
    fields("biggerIcon", biggerIcon)("lowerIcon", lowerIcon);
}

void StatItem::Inject(Platform::IObjectResolver& resolver) {
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
}

std::optional<std::string> StatItem::GetLocalizeKey(BattleStatType type) {
    return StatsLocalizeKeys::Of(type);
}

std::string StatItem::FormatValue(BattleStatType type, float value) {
    if (type == BattleStatType::Health || type == BattleStatType::Damage) {
        return ZazeZode::Common::AmountUtils::ToPrettyString(value);
    }
    return ZazeZode::Common::AmountUtils::ToPrettyString(value * 100.0f) + "%";
}

Platform::Task<> StatItem::Init(BattleStatType type, float value) {
    const std::optional<std::string> term = GetLocalizeKey(type);
    // Checked before anything is stored, so an unknown kind leaves the earlier term and its
    // subscription in place.
    if (!term) {
        Platform::Log::Error(kTag + "No stat kind " +
                             std::to_string(static_cast<std::int32_t>(type)));
        co_return;
    }
    term_ = *term;
    ShowName();
    // Init may run again on the same row. One subscription is enough, because ShowName reads the
    // current term_ when it is called.
    if (localization_ && languageChanges_.IsEmpty()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        languageChanges_ = localization_->OnChangeLanguage().Subscribe([weak](const std::string&) {
            // The handler holds the row weakly, so a language change that arrives after the row is
            // destroyed does nothing.
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                static_cast<StatItem&>(*self).ShowName();
            }
        });
    }
    if (Platform::TextLabel* label = valueText.Get()) label->SetText(FormatValue(type, value));
    co_return;
}

void StatItem::ShowName() {
    if (term_.empty()) return;
    // The raw term is the fallback when there is no localization or no translation; it is shown as
    // it stands, not put in capitals.
    std::string name = term_;
    if (localization_) {
        if (std::optional<std::string> text =
                localization_->Get(term_, ZazeZode::Core::TermModification::ToUpper)) {
            name = std::move(*text);
        }
    }
    if (Platform::TextLabel* label = statText.Get()) label->SetText(name + ":");
}

void StatItem::ChangeArrowState(float newValue, float currentValue) {
    // The arrows work as a pair: with one of them unset, the other keeps its state too.
    if (!biggerIcon || !lowerIcon) return;
    biggerIcon->SetActive(newValue > currentValue);
    lowerIcon->SetActive(newValue < currentValue);
}

}  // namespace Tarnwell::Game::UI::Equipments
