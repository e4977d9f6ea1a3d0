#pragma once

#include <string>
#include <vector>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// What a complete snapshot holds; written last, so a snapshot without one is unfinished.
class SnapshotManifestState : public BaseSavable {
    BUNKER_TYPE("ZazeZode.Core", SnapshotManifestState, "ZazeZode.Core")

public:
    std::string SaveKey() const override { return "SnapshotManifestState"; }

    std::string SnapshotId;
    // Round-trip ISO 8601 UTC time of the commit.
    std::string CreatedUtc;
    // The names of the snapshot's ".state" files.
    std::vector<std::string> Files;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("SnapshotId", SnapshotId)("CreatedUtc", CreatedUtc)("Files", Files);
    }
};

}  // namespace ZazeZode::Core
