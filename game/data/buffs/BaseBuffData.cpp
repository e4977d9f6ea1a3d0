#include "game/data/buffs/BaseBuffData.h"

#include "common/format/AmountUtils.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/PercentageBuffInfo.h"

namespace ZazeZode::Game {

std::string BaseBuffData::GetValue() const {
    std::string text;
    if (const auto* percentage = dynamic_cast<const PercentageBuffInfo*>(Info.get())) {
        const float value = percentage->Value;
        if (value > 0 && WithSign()) text += "+";
        text += Common::AmountUtils::ToPrettyString(value * 100.0f) + "%";
    } else if (const auto* count = dynamic_cast<const CountBuffInfo*>(Info.get())) {
        const float value = count->Value;
        if (value > 0 && WithSign()) text += "+";
        text += Common::AmountUtils::ToPrettyString(value);
    }
    return text;
}

}  // namespace ZazeZode::Game
