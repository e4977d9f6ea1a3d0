#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The feature that must be open for a row to be available.
class OpenConditionComponent : public Core::BaseComponent {
    BUNKER_TYPE("ZazeZode.Game", OpenConditionComponent, "ZazeZode.Game")

public:
    Game::OpenConditionKey OpenConditionKey;

    std::string Title() const override { return "Условие открытия"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("OpenConditionKey", OpenConditionKey);
    }
};

}  // namespace ZazeZode::Game
