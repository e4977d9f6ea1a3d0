#pragma once
// A pressable control: a left click (a touch that goes down and up on it without dragging)
// while it is active and interactable in its hierarchy raises its click event. The click
// event is a list of listeners, run in the order added, then the observable OnClick.
// Invoke raises the event directly, with no pointer and no interactable check.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/canvas/controls/Selectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
    BUNKER_TYPE("Platform", Button, "Platform")

public:
    using ListenerId = std::uint64_t;

    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Fires after the listeners of every click event.
    Observable<void> OnClick() const { return onClick_.AsObservable(); }

    // Raises the click event when active and interactable, as a click would.
    void Press();
    // Raises the click event whatever the state.
    void Invoke();

    // Base handling of a pointer click; derived buttons run it first.
    void OnPointerClick(PointerEventData& data) override;

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };

    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    Subject<void> onClick_;
};

}  // namespace Platform
