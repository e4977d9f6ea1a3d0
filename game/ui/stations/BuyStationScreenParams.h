#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/stations/StationData.h"

namespace Tarnwell::Game::UI::Stations {

// The station the buy alert offers. Two records are equal when they name the same station.
struct BuyStationScreenParams final : ZazeZode::Core::IScreenParams {
    explicit BuyStationScreenParams(ZazeZode::Game::StationData data)
        : stationData(std::move(data)) {}

    ZazeZode::Game::StationData stationData;

    friend bool operator==(const BuyStationScreenParams& left,
                           const BuyStationScreenParams& right) {
        return left.stationData.Id == right.stationData.Id &&
               left.stationData.ItemKey == right.stationData.ItemKey;
    }
};

}  // namespace Tarnwell::Game::UI::Stations
