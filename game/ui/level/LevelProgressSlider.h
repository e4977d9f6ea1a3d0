#pragma once

#include <memory>
#include <string>

#include "game/board/model/progression/ProgressionManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The bunker's score against the current level's threshold; full with the word for the
// maximum once the last level's threshold is reached.
class LevelProgressSlider final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", LevelProgressSlider, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::Slider> slider;
    Platform::ComponentRef<Platform::TextLabel> progressText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void Show(const std::string& maxLocalize);

private:
    std::shared_ptr<Board::ProgressionManager> progressionManager_;
};

}  // namespace Tarnwell::Game::UI
