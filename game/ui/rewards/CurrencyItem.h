#pragma once

#include <memory>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/currency/CurrencyConfig.h"
#include "core/keys/CurrencyKey.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI {

// The counter of one currency (icon and amount) of the heads-up display and the store; flying
// currency icons pulse it when they arrive.
class CurrencyItem : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", CurrencyItem, "Tarnwell")

public:
    ZazeZode::Core::CurrencyKey currencyKey;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> amount;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    const ZazeZode::Core::CurrencyKey& CurrencyKey() const { return currencyKey; }
    void Init();
    // Restarts from the recorded scale when a pulse runs; completes when the pulse ends.
    Platform::Task<> PulsationAnim();

protected:
    void Awake() override;

private:
    void UpdateView();

    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    std::shared_ptr<ZazeZode::Modules::Currency::CurrencyConfig> currencyConfig_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::Vector3 originalScale_{1.0F, 1.0F, 1.0F};
};

}  // namespace Tarnwell::Game::UI
