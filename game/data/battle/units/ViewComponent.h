#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/battle/units/IUnitComponent.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// How a unit looks: the view template put on the battlefield, its skeletal animation data and
// its head picture.
class ViewComponent : public ZazeZode::Core::BaseComponent, public IUnitComponent {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", ViewComponent, "Tarnwell.Runtime")

public:
    Platform::AssetReference ViewAsset;
    Platform::AssetReference SkeletonAsset;
    Platform::AssetReference HeadAsset;

    std::string Title() const override { return "View Controller"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("ViewAsset", ViewAsset);
        fields("SkeletonAsset", SkeletonAsset);
        fields("HeadAsset", HeadAsset);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
