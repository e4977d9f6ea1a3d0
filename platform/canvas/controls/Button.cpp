#include "platform/canvas/controls/Button.h"

#include <algorithm>

namespace Platform {

Button::ListenerId Button::AddListener(std::function<void()> listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back(Listener{id, std::move(listener)});
    return id;
}

void Button::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Invoke();
}

void Button::Invoke() {
    // A listener may add or remove listeners, or destroy the button: run a copy, and keep
    // the button alive until the subject has fired.
    const std::vector<Listener> listeners = listeners_;
    std::shared_ptr<Component> keep = shared_from_this();
    for (const Listener& listener : listeners) {
        if (listener.call) listener.call();
    }
    onClick_.OnNext();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}

}  // namespace Platform
