#pragma once

#include <string>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Debug {

// One named debug icon.
struct IconData {
    IconData() = default;
    IconData(Platform::AssetReference icon, std::string name)
        : Icon(std::move(icon)), Name(std::move(name)) {}

    Platform::AssetReference Icon;
    std::string Name;

    void VisitFields(Platform::JsonFields& fields) { fields("Icon", Icon)("Name", Name); }
};

}  // namespace ZazeZode::Modules::Debug
