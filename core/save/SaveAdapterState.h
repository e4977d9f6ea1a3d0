#pragma once

#include <cstdint>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The local save adapter's own saved state, written into every snapshot.
class SaveAdapterState : public BaseSavable {
    BUNKER_TYPE("ZazeZode.Core", SaveAdapterState, "ZazeZode.Core")

public:
    std::string SaveKey() const override { return "SaveAdapterState"; }

    // Seconds since 1970.
    std::int64_t LastSaveTime = 0;
    std::int64_t FirstLaunchTime = 0;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("LastSaveTime", LastSaveTime)("FirstLaunchTime", FirstLaunchTime);
    }
};

}  // namespace ZazeZode::Core
