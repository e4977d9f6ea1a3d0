/*
 * Declares a small view that keeps a shared hold on the energy config between Inject and Init and
 * fills two optional widgets from it.
 */
#pragma once

#include <memory>

#include "game/data/keys/EnergyKey.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace ZazeZode::Game {
// A forward declaration is enough here, because the header only holds the config through a
// shared_ptr.
class EnergyConfig;
}

namespace Tarnwell::Game::UI::Stations {

// The energy whose capacity a storage upgrade raises: its icon and name.
class EnergyInfoContainer final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", EnergyInfoContainer, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> titleText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void Init(const ZazeZode::Game::EnergyKey& energyKey);

private:
    // Stays null when the resolver has no config; Init checks for that.
    std::shared_ptr<const ZazeZode::Game::EnergyConfig> energyConfig_;
};

}  // namespace Tarnwell::Game::UI::Stations
