#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/contracts/ads/IAdsManager.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// A rewarded-ad button with a daily limit, shown as "{0}/{1}": a press of the initialised
// button with ads left shows a rewarded ad and reports a watched one on OnSuccess. The least
// form of the store's ads buttons, until they land: it has no ad-skip price.
class LimitedAdsButton final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", LimitedAdsButton, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::TextLabel> mainText;
    Platform::ComponentRef<Platform::TextLabel> limitText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // An empty main text keeps the view's; presses count after the delay.
    void Initialize(std::string source, std::optional<std::string> text, float delay);
    void Deactivate();
    void SetLimit(std::int32_t count, std::int32_t limit);
    Platform::Task<> OnClickButton();

    Platform::Observable<void> OnSuccess() const { return onSuccess_; }
    bool Initialized() const { return initialized_; }
    std::int32_t Count() const { return count_; }

protected:
    void Start() override;

private:
    Platform::Task<> Arm(float delay, Platform::CancellationToken token);

    std::shared_ptr<ZazeZode::Core::IAdsManager> ads_;
    std::string source_;
    std::int32_t count_ = 0;
    std::int32_t limit_ = 0;
    bool initialized_ = false;
    bool showing_ = false;
    Platform::CancellationTokenSource arming_;
    Platform::Disposable clicks_;
    Platform::Subject<void> onSuccess_;
};

}  // namespace Tarnwell::Game::UI::Equipments
