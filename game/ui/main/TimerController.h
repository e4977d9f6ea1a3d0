#pragma once

#include <memory>
#include <string>

#include "game/board/model/timers/ItemsTimeManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {

// The charge timer of the selected timed generator: the time to its next charge and a bar of
// it against one charge's time.
class TimerController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", TimerController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::RectTransform> timerContainer;
    Platform::ComponentRef<Platform::TextLabel> timeText;
    Platform::ComponentRef<Platform::Slider> slider;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Follows the timers for the life of the widget.
    void Init();
    // Shows the item's timer, or hides the widget for an item without one; the item shown
    // already changes nothing.
    void Init(const std::string& id);
    void UpdateView(const std::string& id);

    const std::string& ItemId() const { return itemId_; }

protected:
    void OnDestroy() override { subscription_.Dispose(); }

private:
    std::shared_ptr<Board::ItemsTimeManager> itemsTimeManager_;
    std::string itemId_;
    Platform::Disposable subscription_;
};

}  // namespace Tarnwell::Game::UI::Main
