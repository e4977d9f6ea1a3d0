#include "game/data/stations/StationsConfig.h"

#include <algorithm>

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/StationKey.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> StationsConfig::Init() {
    stations_.Clear();
    byItem_.Clear();
    for (const StationData& station : Stations) {
        stations_.TryAdd(station.Id, &station);
        if (station.ItemKey.Value()) byItem_.TryAdd(*station.ItemKey.Value(), &station);
    }
    co_return co_await BaseConfig::Init();
}

const StationData* StationsConfig::GetStationOfChain(const ItemChainData& chain) const {
    // The station that comes first in the list among those of the chain's items.
    const StationData* first = nullptr;
    for (const MergeItemKey& key : chain.Keys) {
        const StationData* station = key.Value() ? byItem_.Find(*key.Value()) : nullptr;
        if (station != nullptr && (first == nullptr || station < first)) first = station;
    }
    return first;
}

Core::KeyGenerateData StationsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<StationKey>(
        [this] {
            KeyTableValues values;
            for (const StationData& station : Stations) values.Add(station.Name, station.Id);
            return values.Take();
        },
        KeysClassName);
}

void StationsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
