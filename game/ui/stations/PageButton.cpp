/*
 * Ties a button to its page and keeps the active look, the page and isActive_ in step. Init sets
 * the locked or open look and subscribes to presses; ShowPage announces the selection so that
 * PagesController can hide the page shown before.
 */
#include "game/ui/stations/PageButton.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Stations {

namespace {

void SetShown(const Platform::NodeRef& ref, bool shown) {
    if (Platform::Node* node = ref.Get()) node->SetActive(shown);
}

}  // namespace

void PageButton::VisitFields(Platform::FieldVisitor& fields) {
    fields("button", button).Required("pageController", pageController);
    fields("activeState", activeState)("lockedState", lockedState)("baseState", baseState);
    fields("featureKey", featureKey);
}

void PageButton::Inject(Platform::IObjectResolver& resolver) {
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
}

void PageButton::OnAfterInstantiate() {
    if (BasePageController* page = pageController.Get()) page->Init();
}

void PageButton::Init(Platform::CompositeDisposable& disposables) {
    // A page without a feature is always open.
    const bool open = !featureKey.Value() || featureKey.Value()->empty() ||
                      (availabilityManager_ && availabilityManager_->IsFeatureOpen(featureKey));
    SetShown(lockedState, !open);
    SetShown(baseState, open);
    // A closed page gets no press subscription, and its page and active look are left as they are.
    if (!open) return;
    // Resets isActive_ as well; left true from an earlier show, it would make the next ShowPage
    // return at once.
    HidePage();
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        disposables.Add(pressable->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) ShowPage();
        }));
    }
}

void PageButton::ShowPage() {
    if (isActive_) return;
    SetShown(activeState, true);
    // Sent while isActive_ is still false: PagesController::ChangePage hides the buttons that are
    // active, so it takes down the previous page and passes over this one.
    onSelectPage_.OnNext();
    if (BasePageController* page = pageController.Get()) page->Show();
    isActive_ = true;
}

void PageButton::HidePage() {
    if (BasePageController* page = pageController.Get()) page->Hide();
    SetShown(activeState, false);
    isActive_ = false;
}

}  // namespace Tarnwell::Game::UI::Stations
