/*
 * Declares the chain stat row that answers for the EnergyRestoration stats type. Its icon is a
 * reference filled through VisitFields, while the config needed to look energies up comes from
 * Inject, so both have to happen before Init can show anything.
 */
#pragma once

#include <memory>

#include "game/data/energy/EnergyConfig.h"
#include "game/ui/chain/ChainStatController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI::Chain {

// The icon of the energy an item produces (the first it lists).
class RestorationStatItemController final : public ChainStatController {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", RestorationStatItemController, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    ZazeZode::Game::StatsType Type() const override {
        return ZazeZode::Game::StatsType::EnergyRestoration;
    }
    void Init(const ZazeZode::Game::IStatsComponent& component) override;

private:
    // May be null, as it is resolved optionally; Init checks it before each lookup.
    std::shared_ptr<ZazeZode::Game::EnergyConfig> energyConfig_;
};

}  // namespace Tarnwell::Game::UI::Chain
