#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace Tarnwell::Game::Data::Tutorial {

// Lets the stations spawn, or stops them.
class ChangeAvailableStationTaskData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTaskData {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", ChangeAvailableStationTaskData, "Tarnwell")

public:
    ChangeAvailableStationTaskData() = default;
    explicit ChangeAvailableStationTaskData(bool value) : isAvailable_(value) {}

    bool IsAvailable() const { return isAvailable_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("IsAvailable", isAvailable_);
    }

private:
    bool isAvailable_ = false;
};

}  // namespace Tarnwell::Game::Data::Tutorial
