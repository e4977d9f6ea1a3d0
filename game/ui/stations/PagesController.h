/*
 * Holds the ordered page buttons and the subscriptions that link them, which live in the screen's
 * disposables or, without those, in the controller itself.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/ui/stations/PageButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Stations {

// Switches the stations screen's pages: one is shown at a time, the first at every show.
class PagesController : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", PagesController, "Tarnwell.Game")

public:
    // The order matters: Init opens the page of the first entry. Empty references are skipped.
    std::vector<Platform::ComponentRef<PageButton>> pageButtons;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnAfterInstantiate();
    Platform::Task<> Init() override;
    void ChangePage();

private:
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> disp_;
    // Used only when disp_ is null; Init clears it before subscribing again.
    Platform::CompositeDisposable ownSubscriptions_;
};

}  // namespace Tarnwell::Game::UI::Stations
