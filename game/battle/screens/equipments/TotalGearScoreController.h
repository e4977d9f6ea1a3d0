/*
 * Declares a screen behaviour that shows one number in a text label and animates its changes.
 * Inject, Init and RollValue are its entry points, while SetValue is private and takes a plain
 * float, so callers hand over a change of score and not a single figure. The three shared pointers
 * start out empty.
 */
#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/TotalScoreChangeInfo.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Equipments {

// The hero's gear score; a change of equipment rolls it from the old to the new score over a
// second.
class TotalGearScoreController final : public Platform::Component,
                                       public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", TotalGearScoreController, "Tarnwell.Runtime")

public:
    // In seconds.
    static constexpr double RollDuration = 1.0;

    Platform::ComponentRef<Platform::TextLabel> scoreValueText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void RollValue(const Managers::Battle::TotalScoreChangeInfo& info);

private:
    void SetValue(float value);

    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    // A float, unlike the text it ends up in, since a roll passes through fractions between two
    // scores. It starts at 0.
    float rolled_ = 0.0f;
};

}  // namespace Tarnwell::Game::UI::Equipments
