/*
 * Shows one offer picked by the screen's params. Show drops the previous view, loads the new one
 * under the screen's node, hands it the offer key, and only then starts the base show. Hide, a new
 * Show and destruction all go through ReleaseView, which is the one place that gives the view back
 * to the asset manager.
 */
#include "game/ui/offers/OfferScreen.h"

#include "game/ui/offers/OfferViewLoader.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void OfferScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("closeButton", closeButton);
}

void OfferScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    offersViewConfig_ = resolver.Resolve<ZazeZode::Game::OffersViewConfig>();
    offersManager_ = resolver.Resolve<Economy::OffersManager>();
    offersConfig_ = resolver.Resolve<ZazeZode::Game::OffersConfig>();
    assets_ = resolver.Resolve<Platform::AssetManager>();
    resolver_ = resolver.weak_from_this();
}

Platform::Task<> OfferScreen::Show(bool fast) {
    // Holds the screen alive while the coroutine is suspended, as the code after each await still
    // uses its fields.
    auto keep = SharedScreen();
    // A second Show with no Hide between would otherwise lose the pointer to the first view and
    // never release it.
    ReleaseView();
    const std::string id = Params() ? Params()->OfferKey.ToString() : std::string();
    const ZazeZode::Game::OfferViewData* row = offersViewConfig_->Get(id);
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    // The offer needs a view row, shop data and a live resolver; if one is missing, the screen
    // still opens, without a view. The locked pointer also keeps the resolver alive through the
    // load.
    if (row != nullptr && offersConfig_->Get(id) && resolver) {
        Platform::Task<Platform::Node*> load =
            OfferViewLoader::Create(*assets_, row->OfferController, GetNode(), *resolver);
        view_ = co_await std::move(load);
        offerController_ = view_ != nullptr ? view_->GetComponent<OfferController>() : nullptr;
        if (offerController_ != nullptr) offerController_->Init(Params()->OfferKey);
    }
    if (ZazeZode::UI::UIButton* close = closeButton.Get()) {
        // The view has just been added under the screen's node, so the button moves to the end of
        // its siblings to be drawn over what comes before it.
        close->GetNode().SetAsLastSibling();
        SubscribeWhileAlive(close->OnClick(), &OfferScreen::OnClose);
    }
    SubscribeWhileAlive(offersManager_->OnCompletedOffer(), &OfferScreen::OnCompleted);
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
}

Platform::Task<> OfferScreen::Hide(bool fast) {
    auto keep = SharedScreen();
    // The view goes before the base hide begins, so View() is null for the whole of the hide.
    ReleaseView();
    Platform::Task<> hide = BaseScreenOf::Hide(fast);
    co_await std::move(hide);
}

void OfferScreen::ReleaseView() {
    // Can be called repeatedly: view_ is null after the first release, and assets_ is null if
    // Inject never ran.
    if (assets_ && view_ != nullptr) OfferViewLoader::Release(*assets_, view_);
    view_ = nullptr;
    offerController_ = nullptr;
}

void OfferScreen::OnDestroy() {
    ReleaseView();
}

void OfferScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

void OfferScreen::OnCompleted(const std::string& offerId) {
    // The event covers all offers, so the completion of another one must not close this screen.
    if (Params() && offerId == Params()->OfferKey.ToString()) {
        Platform::Forget(CloseCurrentScreen(false));
    }
}

}  // namespace Tarnwell::Game::UI
