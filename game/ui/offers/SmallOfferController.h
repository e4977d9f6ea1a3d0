/*
 * Declares the icon component that the offers' row makes for an active offer. The row reads the
 * key back to match icon and offer, while the press and tick handlers stay subscribed until the
 * icon is destroyed or bound again.
 */
#pragma once

#include <memory>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/keys/OfferKey.h"
#include "game/economy/offers/OffersManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One active offer's icon with its countdown; a press opens the offer alert.
class SmallOfferController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", SmallOfferController, "Tarnwell")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::TextLabel> timerText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(ZazeZode::Game::OfferKey offerKey);
    void OnClick();
    void UpdateTime();

    // A reference into this icon: it is not to be used once the icon has been released.
    const ZazeZode::Game::OfferKey& OfferKey() const { return offerKey_; }

protected:
    // Both handlers capture a bare this, so they have to be dropped before the icon goes.
    void OnDestroy() override { disp_.Clear(); }

private:
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    std::shared_ptr<Economy::OffersManager> offersManager_;
    ZazeZode::Game::OfferKey offerKey_;
    Platform::CompositeDisposable disp_;
};

}  // namespace Tarnwell::Game::UI
