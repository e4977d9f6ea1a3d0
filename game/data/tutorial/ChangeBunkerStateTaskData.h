#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace Tarnwell::Game::Data::Tutorial {

// Lets the bunker accept fed items, or refuses them.
class ChangeBunkerStateTaskData final : public ZazeZode::Modules::Tutorial::BaseTutorialTaskData {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", ChangeBunkerStateTaskData, "Tarnwell")

public:
    ChangeBunkerStateTaskData() = default;
    explicit ChangeBunkerStateTaskData(bool value) : isEnable_(value) {}

    bool IsEnable() const { return isEnable_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("IsEnable", isEnable_);
    }

private:
    bool isEnable_ = false;
};

}  // namespace Tarnwell::Game::Data::Tutorial
