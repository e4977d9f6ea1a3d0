#include "game/data/progression/ProgressionConfig.h"

#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("ProgressionConfig");
    return tag;
}
}  // namespace

const LevelProgressData* ProgressionConfig::GetLevelData(int level) const {
    if (level >= 1 && static_cast<std::size_t>(level) <= ProgressLevels.size()) {
        return &ProgressLevels[static_cast<std::size_t>(level) - 1];
    }
    Platform::Log::Error(Tag() + "No level row for level " + std::to_string(level));
    return nullptr;
}

bool ProgressionConfig::IsLastLevel(int level) const {
    if (ProgressLevels.empty() || level < 1) return ProgressLevels.empty();
    if (static_cast<std::size_t>(level) > ProgressLevels.size()) return true;
    return ProgressLevels[static_cast<std::size_t>(level) - 1].KrakenLevel ==
           ProgressLevels.back().KrakenLevel;
}

const CatViewData* ProgressionConfig::GetCatView(int level) const {
    const CatViewData* shown = nullptr;
    for (const CatViewData& row : CatViews) {
        if (row.Level <= level) shown = &row;
    }
    if (!shown) Platform::Log::Error(Tag() + "No creature view for level " + std::to_string(level));
    return shown;
}

const BunkerEnergyRestorationData* ProgressionConfig::GetEnergyRestoration(
    const OpenConditionKey& key) const {
    if (key.ToString().empty()) return nullptr;
    for (const BunkerEnergyRestorationData& row : EnergyRestorations) {
        if (row.OpenConditionKey.Equals(key)) return &row;
    }
    return nullptr;
}

std::vector<const BunkerEnergyRestorationData*> ProgressionConfig::GetStartRestorations() const {
    std::vector<const BunkerEnergyRestorationData*> rows;
    for (const BunkerEnergyRestorationData& row : EnergyRestorations) {
        if (row.OpenConditionKey.ToString().empty()) rows.push_back(&row);
    }
    return rows;
}

}  // namespace ZazeZode::Game
