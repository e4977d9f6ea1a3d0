#pragma once

#include <string>
#include <vector>

#include "game/data/GuidText.h"
#include "game/data/upgrades/GradeInfo.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// A research upgrade; grade L (from 0) is GradesInfo[L].
class UpgradeData {
    BUNKER_TYPE("ZazeZode.Game", UpgradeData, "ZazeZode.Game")

public:
    virtual ~UpgradeData() = default;

    std::string Id = GuidText::New();
    std::string KeyName;
    std::string Name;
    std::string Description;
    std::vector<GradeInfo> GradesInfo;

    // The authoring tools' action.
    void RegenerateId() { Id = GuidText::New(); }

    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("KeyName", KeyName);
        fields("Name", Name);
        fields("Description", Description);
        fields("GradesInfo", GradesInfo);
    }
};

}  // namespace ZazeZode::Game
