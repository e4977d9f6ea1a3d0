#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/GuidText.h"
#include "game/data/buffs/BaseBuffData.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A permanent bundle of buffs. Its description is filled with the value of its first buff.
struct BoostData {
    std::string Id = GuidText::New();
    std::string Name;
    std::string LocalizeName;
    std::string Description;
    Platform::AssetReference Icon;
    Platform::AssetReference ViewTemplate;
    std::vector<std::shared_ptr<BaseBuffData>> BuffsData;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("Name", Name);
        fields("LocalizeName", LocalizeName);
        fields("Description", Description);
        fields("Icon", Icon);
        fields("ViewTemplate", ViewTemplate);
        fields("BuffsData", BuffsData);
    }
};

}  // namespace ZazeZode::Game
