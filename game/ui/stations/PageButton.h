#pragma once

#include <memory>

#include "game/data/keys/OpenConditionKey.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/stations/BasePageController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Stations {

// The button of one page. A page behind a closed feature shows its locked look and ignores
// presses; an open one shows its page when pressed, unless that page is shown already.
class PageButton : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", PageButton, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<BasePageController> pageController;
    Platform::NodeRef activeState;
    Platform::NodeRef lockedState;
    Platform::NodeRef baseState;
    ZazeZode::Game::OpenConditionKey featureKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Once, when the screen's view is made.
    void OnAfterInstantiate();
    void Init(Platform::CompositeDisposable& disposables);
    void ShowPage();
    void HidePage();

    ZazeZode::UI::UIButton* Button() const { return button.Get(); }
    bool IsActive() const { return isActive_; }
    Platform::Observable<void> OnShowPage() const { return onSelectPage_.AsObservable(); }

private:
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    Platform::Subject<void> onSelectPage_;
    bool isActive_ = false;
};

}  // namespace Tarnwell::Game::UI::Stations
