#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/json/JsonFields.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace Tarnwell::Game::Data::Equipments {

// One hero level: the weights of the level deltas of items generated at it, in the order they
// stand in the text, which is the order generation walks them. Stored as an object whose
// member names are the deltas: {"delta_chances": {"0": 60, "1": 30, "2": 10}}.
struct HeroLevelData {
    using DeltaChance = std::pair<std::int32_t, float>;  // (level delta, weight)

    std::vector<DeltaChance> DeltaChances;

    void VisitFields(Platform::JsonFields& fields) {
        fields.Custom("delta_chances", DeltaChances, &ReadDeltaChances, &WriteDeltaChances);
    }

    // Throws JsonError for a member name that is no whole number.
    static void ReadDeltaChances(const Platform::JsonValue& in, std::vector<DeltaChance>& target,
                                 const Platform::JsonReader& reader);
    static void WriteDeltaChances(const std::vector<DeltaChance>& chances,
                                  Platform::JsonValue& out);
};

}  // namespace Tarnwell::Game::Data::Equipments
