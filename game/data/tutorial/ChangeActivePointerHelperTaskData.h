#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace Tarnwell::Game::Data::Tutorial {

// Puts the board's hint hand into tutorial mode, or takes it out.
class ChangeActivePointerHelperTaskData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTaskData {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", ChangeActivePointerHelperTaskData, "Tarnwell")

public:
    ChangeActivePointerHelperTaskData() = default;
    explicit ChangeActivePointerHelperTaskData(bool value) : isEnable_(value) {}

    bool IsEnable() const { return isEnable_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("IsEnable", isEnable_);
    }

private:
    bool isEnable_ = false;
};

}  // namespace Tarnwell::Game::Data::Tutorial
