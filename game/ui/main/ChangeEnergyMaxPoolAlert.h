#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyMaxPoolChangeInfo.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/AddressableImage.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::UI::Main {

// Pops up when an energy's maximum pool changes and counts the pool from its old size to its
// new one. One alert runs at a time: a change that comes during one is dropped. Started on
// every show of the main screen; a change made while the screen was hidden shows then.
class ChangeEnergyMaxPoolAlert : public Platform::Component,
                                 public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", ChangeEnergyMaxPoolAlert, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> energyIcon;
    Platform::ComponentRef<Platform::CanvasImage> changeBg;
    Platform::ComponentRef<Platform::TextLabel> newPower;
    Platform::ComponentRef<Platform::TextLabel> changePower;
    Platform::ColorF upTextColor{0.3f, 0.75f, 0.3f, 1.0f};
    Platform::ColorF downTextColor{0.85f, 0.3f, 0.25f, 1.0f};
    Platform::NodeRef upIcon;
    Platform::NodeRef downIcon;
    // The visible part; the alert's own node stays active so the screen keeps starting it.
    Platform::NodeRef body;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    Platform::Task<> Show(Economy::EnergyMaxPoolChangeInfo info);

    bool IsShow() const { return isShow_; }

protected:
    void OnDestroy() override { ownSubscriptions_.Clear(); }

private:
    void SetBodyActive(bool active);

    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<ZazeZode::Game::EnergyConfig> energyConfig_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    bool isShow_ = false;
    // Outside a screen the subscription lasts until the next start.
    Platform::CompositeDisposable ownSubscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
