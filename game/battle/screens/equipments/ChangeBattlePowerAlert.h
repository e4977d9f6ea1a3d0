#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/TotalScoreChangeInfo.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Equipments {

// Pops up when the gear score changes: the new score and the size of the change with an up
// or down marker, both counted to their final values, then shrinks away. A change that
// arrives while it plays is not shown.
class ChangeBattlePowerAlert final : public Platform::Component,
                                     public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", ChangeBattlePowerAlert, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::CanvasImage> changeBg;
    Platform::ComponentRef<Platform::TextLabel> newPower;
    Platform::ComponentRef<Platform::TextLabel> changePower;
    Platform::ColorF upTextColor;
    Platform::ColorF downTextColor;
    Platform::NodeRef upIcon;
    Platform::NodeRef downIcon;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    // Fire and forget; about three seconds.
    Platform::Task<> Show(Managers::Battle::TotalScoreChangeInfo info);
    bool IsShow() const { return isShow_; }

    // Whole numbers below 1000, the suffix form from there on.
    static std::string ToPrettyIntValue(float value);

private:
    Platform::Task<> Scale(Platform::Transform& transform, float scale, double seconds);
    Platform::Task<> Count(float from, float to, Platform::ComponentRef<Platform::TextLabel> text);
    std::shared_ptr<Platform::Tween> CountTween(float from, float to,
                                                Platform::ComponentRef<Platform::TextLabel> text);

    std::shared_ptr<Managers::Battle::EquipmentsManager> equipments_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    bool isShow_ = false;
};

}  // namespace Tarnwell::Game::UI::Equipments
