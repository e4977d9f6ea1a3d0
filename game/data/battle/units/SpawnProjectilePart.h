#pragma once

#include <string>

#include "game/data/battle/units/ActionPart.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The unit fires a projectile made from the view template; the step ends when it hits.
class SpawnProjectilePart final : public ActionPart {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", SpawnProjectilePart, "Tarnwell.Runtime")

public:
    Platform::AssetReference ProjectileAsset;
    std::string SlotName;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("ProjectileAsset", ProjectileAsset);
        fields("SlotName", SlotName);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
