#include "game/data/chests/ChestsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/ChestKey.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

const ChestData* ChestsConfig::GetChestData(std::string_view id) const {
    for (const ChestData& chest : Chests) {
        if (chest.Id == id) return &chest;
    }
    Platform::Log::Error(Platform::LogTag("ChestsConfig") + "Chest with id " + std::string(id) +
                         " not found");
    return nullptr;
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
