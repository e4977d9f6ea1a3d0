#include "game/data/energy/EnergyConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/EnergyKey.h"

namespace ZazeZode::Game {

Core::KeyGenerateData EnergyConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<EnergyKey>(
        [this] {
            KeyTableValues values;
            for (const EnergyTitleData& entry : DataList()) {
                const EnergyData* row = entry.EntityData().get();
                values.Add(row ? row->Title() : "", row ? row->Id() : "");
            }
            return values.Take();
        },
        KeysClassName);
}

void EnergyConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
