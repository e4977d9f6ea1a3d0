#pragma once
// Stand-in of the rewarded-ad button until the store and reward screens are built: a press of
// the initialised button shows a rewarded ad with its source, and OnSuccess fires when the
// ad reports success. The ad-skip price is left out.

#include <memory>
#include <string>

#include "core/contracts/ads/IAdsManager.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Game {

class AdsButton : public UI::UIButton {
    BUNKER_TYPE("ZazeZode.Game", AdsButton, "ZazeZode.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> mainText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Keeps the source, sets the text when one is given, and counts presses after the delay.
    void Initialize(std::string source, std::string text = {}, float delay = 0.0f);
    // Presses are ignored until the next Initialize.
    void Deactivate();
    bool IsInitialized() const { return initialized_; }

    Platform::Observable<void> OnSuccess() const { return onSuccess_.AsObservable(); }

    void OnClickCallback() override;

private:
    static Platform::Task<> ShowAd(std::weak_ptr<Platform::Component> self,
                                   std::shared_ptr<Core::IAdsManager> ads, std::string source);
    static Platform::Task<> Activate(std::weak_ptr<Platform::Component> self, int generation,
                                     float delay);

    std::shared_ptr<Core::IAdsManager> ads_;
    std::string source_;
    bool initialized_ = false;
    bool showing_ = false;
    int generation_ = 0;
    Platform::Subject<void> onSuccess_;
};

}  // namespace ZazeZode::Game
