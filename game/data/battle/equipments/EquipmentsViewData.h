#pragma once

#include <string>
#include <vector>

#include "game/data/battle/equipments/EquimentViewInfo.h"
#include "game/data/battle/equipments/EquipmentsType.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Equipments {

// The looks of one slot type and the term of the slot's name.
struct EquipmentsViewData {
    EquipmentsViewData() = default;
    explicit EquipmentsViewData(EquipmentsType type) : Type(type) {}

    EquipmentsType Type = EquipmentsType::Head;
    std::string LocalizeKey;
    std::vector<EquimentViewInfo> Views;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Type", Type);
        fields("LocalizeKey", LocalizeKey);
        fields("Views", Views);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
