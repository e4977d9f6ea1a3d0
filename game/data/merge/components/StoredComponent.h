#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The storage kinds that accept the item.
class StoredComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", StoredComponent, "ZazeZode.Game")

public:
    std::vector<MergeItemKey> Storages;

    std::string Title() const override { return "Stored"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Storages", Storages); }
};

}  // namespace ZazeZode::Game
