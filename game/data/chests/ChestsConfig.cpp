#include "game/data/chests/ChestsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/ChestKey.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> ChestsConfig::Init() {
    chests_.Clear();
    for (const ChestData& chest : Chests) chests_.TryAdd(chest.Id, &chest);
    co_return co_await BaseConfig::Init();
}

Core::KeyGenerateData ChestsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<ChestKey>(
        [this] {
            KeyTableValues values;
            for (const ChestData& chest : Chests) values.Add(chest.Name, chest.Id);
            return values.Take();
        },
        KeysClassName);
}

void ChestsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
