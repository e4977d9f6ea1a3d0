#pragma once

#include <optional>

#include "common/reactive/IObservable.h"
#include "common/reactive/Subject.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// A button whose press, release and click are value-less observables that fire only while
// its own interactable flag is set. A tap gives OnDown, OnUp, then OnClick.
class UIButton : public Platform::Button {
    BUNKER_TYPE("ZazeZode.UI", UIButton, "ZazeZode.UI")

public:
    ~UIButton() override;

    Common::Utils::IObservable& OnUp() { return onUp_; }
    Common::Utils::IObservable& OnDown() { return onDown_; }
    Common::Utils::IObservable& OnClick() { return onClick_; }

    // Where the latest pointer click on any UIButton landed (z = 0).
    static Platform::Vector3 ClickPositionLast() { return clickPositionLast_; }

    void SetInteractableState(bool state) { SetInteractable(state); }
    // Raises the click event as a click would, with no pointer and no position.
    void SimulateClick() { Invoke(); }

    virtual void OnClickCallback();

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnPointerClick(Platform::PointerEventData& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void OnUpCallback();
    virtual void OnDownCallback();

private:
    // Main thread only; shared like the pointer it stands for.
    inline static Platform::Vector3 clickPositionLast_{};

    Common::Utils::Subject onUp_;
    Common::Utils::Subject onDown_;
    Common::Utils::Subject onClick_;
    std::optional<ListenerId> clickListener_;
};

}  // namespace ZazeZode::UI
