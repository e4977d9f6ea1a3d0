#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The item's picture, its view template and its board object template.
class MergeItemViewComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", MergeItemViewComponent, "ZazeZode.Game")

public:
    Platform::AssetReference Asset;
    Platform::AssetReference ViewController;
    Platform::AssetReference ItemController;

    std::string Title() const override { return "Merge item view"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Asset", Asset);
        fields("ViewController", ViewController);
        fields("ItemController", ItemController);
    }
};

}  // namespace ZazeZode::Game
