#include "game/data/conditions/OpenConditionsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

const OpenConditionData* OpenConditionsConfig::GetCondition(const OpenConditionKey& key) const {
    const std::string id = key.ToString();
    if (id.empty()) return nullptr;
    for (const OpenConditionData& row : OpenConditions) {
        if (row.Id == id) return &row;
    }
    Platform::Log::Error(Platform::LogTag("OpenConditionsConfig") + "Open condition " + id +
                         " not found");
    return nullptr;
}

Core::KeyGenerateData OpenConditionsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<OpenConditionKey>(
        [this] {
            KeyTableValues values;
            for (const OpenConditionData& row : OpenConditions) values.Add(row.Name, row.Id);
            return values.Take();
        },
        KeysClassName);
}

void OpenConditionsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
