#include "game/data/conditions/OpenConditionsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> OpenConditionsConfig::Init() {
    conditions_.Clear();
    for (const OpenConditionData& row : OpenConditions) conditions_.TryAdd(row.Id, &row);
    co_return co_await BaseConfig::Init();
}

const OpenConditionData* OpenConditionsConfig::GetCondition(const OpenConditionKey& key) const {
    const std::string id = key.ToString();
    return id.empty() ? nullptr : Get(id);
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
