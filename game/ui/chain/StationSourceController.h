#pragma once

#include <string>

#include "game/data/merge/MergeItemData.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Chain {

// The station a chain's first grade comes from, with the grade of that station.
class StationSourceController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", StationSourceController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    // Each takes one parameter: the station's name, and its grade written "{0}+".
    std::string sourceLocalizeKey;
    std::string levelLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(const ZazeZode::Game::MergeItemData& station, int grade);
};

}  // namespace Tarnwell::Game::UI::Chain
