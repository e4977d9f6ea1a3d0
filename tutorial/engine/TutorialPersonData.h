#pragma once

#include "core/configs/BaseData.h"
#include "core/keys/TutorialPersonKey.h"
#include "tutorial/engine/ITutorialPersonComponent.h"

namespace ZazeZode::Modules::Tutorial {

// One character that speaks in tutorial dialogs; its Id is its TutorialPersonKey's text.
class TutorialPersonData : public Core::BaseData<ITutorialPersonComponent> {
public:
    Core::TutorialPersonKey Key() const { return Core::TutorialPersonKey(Id()); }
};

}  // namespace ZazeZode::Modules::Tutorial
