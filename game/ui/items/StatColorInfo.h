#pragma once

#include "game/data/merge/StatsType.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Main {

// The colours of a stat row of one kind, as its view template gives them.
struct StatColorInfo {
    ZazeZode::Game::StatsType StatType = ZazeZode::Game::StatsType::None;
    Platform::ColorF BaseColor = Platform::ColorF::White();
    Platform::ColorF ActiveColor = Platform::ColorF::White();
    Platform::ColorF InactiveColor = Platform::ColorF::White();
    Platform::ColorF BorderColor = Platform::ColorF::White();

    void VisitFields(Platform::FieldVisitor& fields) {
        fields("StatType", StatType)("BaseColor", BaseColor)("ActiveColor", ActiveColor);
        fields("InactiveColor", InactiveColor)("BorderColor", BorderColor);
    }
};

}  // namespace Tarnwell::Game::UI::Main
