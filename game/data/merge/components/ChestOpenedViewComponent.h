#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The view of a chest once opened.
class ChestOpenedViewComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", ChestOpenedViewComponent, "ZazeZode.Game")

public:
    Platform::AssetReference Asset;

    std::string Title() const override { return "Chest opened view"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Asset", Asset); }
};

}  // namespace ZazeZode::Game
