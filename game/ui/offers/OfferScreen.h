/*
 * Declares the alert for a single offer. The params name the offer, the view config gives the
 * asset to load for it, and the loaded view carries the OfferController that does the buying and
 * the timer. The screen itself handles only loading, release and closing.
 */
#pragma once

#include <memory>

#include "game/data/offers/OffersConfig.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/economy/offers/OffersManager.h"
#include "game/ui/offers/OfferController.h"
#include "game/ui/offers/OfferScreenParams.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One offer in full, its own view loaded for each show and released as it hides; it closes
// by itself when the offer completes (bought or run out).
class OfferScreen final : public ZazeZode::UI::BaseScreenOf<OfferScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", OfferScreen, "Tarnwell")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;

    // Null before the view has loaded, after it is released, and when the view could not be made
    // or has no OfferController.
    OfferController* View() const { return offerController_; }

protected:
    void OnDestroy() override;

private:
    void OnClose();
    void OnCompleted(const std::string& offerId);
    void ReleaseView();

    std::shared_ptr<const ZazeZode::Game::OffersViewConfig> offersViewConfig_;
    std::shared_ptr<Economy::OffersManager> offersManager_;
    std::shared_ptr<const ZazeZode::Game::OffersConfig> offersConfig_;
    std::shared_ptr<Platform::AssetManager> assets_;
    // Weak, so the screen does not keep the resolver alive; Show locks it for the time of a load.
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    // Points into the view held by view_, so the two are set and cleared together.
    OfferController* offerController_ = nullptr;
    Platform::Node* view_ = nullptr;
};

}  // namespace Tarnwell::Game::UI
