#include "game/data/boosts/BoostsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/BoostKey.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> BoostsConfig::Init() {
    for (const std::shared_ptr<BoostData>& boost : Boosts) {
        if (boost) boostsDict_.TryAdd(boost->Id, boost);
    }
    co_return co_await BaseConfig::Init();
}

Core::KeyGenerateData BoostsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<BoostKey>(
        [this] {
            KeyTableValues values;
            for (const std::shared_ptr<BoostData>& boost : Boosts) {
                if (boost) values.Add(boost->Name, boost->Id);
            }
            return values.Take();
        },
        KeysClassName);
}

void BoostsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
