#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "game/board/model/stations/IdSet.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The chains whose items a station of the player's has produced, by chain id.
class OpenedStationChainsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", OpenedStationChainsState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "OpenedStationChainsState"; }

    const IdSet& OpenedStationItemsChains() const { return openedChains_; }
    // False, with nothing changed, for a chain opened already.
    bool OpenChain(const std::string& chainId) {
        if (!openedChains_.Add(chainId)) return false;
        SetChanged(true);
        return true;
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("opened_chains", openedChains_);
    }

private:
    IdSet openedChains_;
};

}  // namespace Tarnwell::Game::Board
