#pragma once

#include "core/configs/BaseData.h"
#include "core/keys/TutorialKey.h"
#include "tutorial/engine/ITutorialComponent.h"

namespace ZazeZode::Modules::Tutorial {

// One tutorial: its Id is the GUID text of its TutorialKey, its Title names it in analytics
// events and trace lines. Its components hold the show and skip conditions and the steps.
class TutorialData : public Core::BaseData<ITutorialComponent> {
public:
    Core::TutorialKey Key() const { return Core::TutorialKey(Id()); }
};

}  // namespace ZazeZode::Modules::Tutorial
