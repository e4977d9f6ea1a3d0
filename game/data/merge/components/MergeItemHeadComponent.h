#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The small head picture of the item used in lists.
class MergeItemHeadComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", MergeItemHeadComponent, "ZazeZode.Game")

public:
    Platform::AssetReference Asset;

    std::string Title() const override { return "Merge item head"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Asset", Asset); }
};

}  // namespace ZazeZode::Game
