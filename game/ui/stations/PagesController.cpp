/*
 * Prepares the page buttons, listens to their selection events and opens the first page. A
 * selection reaches ChangePage, which hides the page that was active until then.
 */
#include "game/ui/stations/PagesController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Stations {

void PagesController::VisitFields(Platform::FieldVisitor& fields) {
    fields("pageButtons", pageButtons);
}

void PagesController::Inject(Platform::IObjectResolver& resolver) {
    disp_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void PagesController::OnAfterInstantiate() {
    for (const auto& ref : pageButtons) {
        if (PageButton* page = ref.Get()) page->OnAfterInstantiate();
    }
}

Platform::Task<> PagesController::Init() {
    // Drops the subscriptions of an earlier Init, so without screen disposables a second show does
    // not answer each selection twice.
    ownSubscriptions_.Clear();
    Platform::CompositeDisposable& subscriptions = disp_ ? disp_->Disp() : ownSubscriptions_;
    for (const auto& ref : pageButtons) {
        PageButton* page = ref.Get();
        if (page == nullptr) continue;
        page->Init(subscriptions);
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        subscriptions.Add(page->OnShowPage().Subscribe([this, weak] {
            if (!weak.expired()) ChangePage();
        }));
    }
    if (!pageButtons.empty()) {
        // Comes after the loop, because each button's Init hides its open page and would undo an
        // earlier ShowPage.
        if (PageButton* first = pageButtons.front().Get()) first->ShowPage();
    }
    co_return;
}

void PagesController::ChangePage() {
    for (const auto& ref : pageButtons) {
        // The button being selected is not active yet, so it is not hidden here.
        if (PageButton* page = ref.Get(); page && page->IsActive()) page->HidePage();
    }
}

}  // namespace Tarnwell::Game::UI::Stations
