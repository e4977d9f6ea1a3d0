/*
 * Keeps a running total in buffValue and rewrites the value label after each buff. Init goes
 * through Add and then sets the description, so the description comes from the first buff while
 * later Add calls change only the number.
 */
#include "game/ui/peace/SumBuffInfoItem.h"

#include "common/format/AmountUtils.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/economy/buffs/BuffLocalizeUtils.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

using ZazeZode::Common::AmountUtils;

void SumBuffInfoItem::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("valueText", valueText)("descriptionText", descriptionText);
    fields("buffValue", buffValue);
}

void SumBuffInfoItem::Init(const ZazeZode::Game::BaseBuffData& buff) {
    Add(buff);
    if (Platform::TextLabel* label = descriptionText.Get()) {
        label->SetText(Economy::BuffLocalizeUtils::Localize(buff));
    }
}

void SumBuffInfoItem::Add(const ZazeZode::Game::BaseBuffData& buff) {
    if (dynamic_cast<const ZazeZode::Game::PercentageBuffInfo*>(buff.Info.get())) {
        // Percentages are stored as fractions and summed in percent: 0.25 adds 25.
        buffValue += buff.Info->Value * 100.0F;
    } else if (dynamic_cast<const ZazeZode::Game::CountBuffInfo*>(buff.Info.get())) {
        buffValue += buff.Info->Value;
    }
    // The buff just added decides whether "%" is appended, so a row must be fed buffs of one kind
    // only.
    WriteValue(buff);
}

void SumBuffInfoItem::WriteValue(const ZazeZode::Game::BaseBuffData& buff) {
    Platform::TextLabel* label = valueText.Get();
    if (label == nullptr) return;
    if (dynamic_cast<const ZazeZode::Game::PercentageBuffInfo*>(buff.Info.get())) {
        label->SetText(AmountUtils::ToPrettyString(buffValue) + "%");
    } else if (dynamic_cast<const ZazeZode::Game::CountBuffInfo*>(buff.Info.get())) {
        label->SetText(AmountUtils::ToPrettyString(buffValue));
    }
}

}  // namespace Tarnwell::Game::UI::Peace
