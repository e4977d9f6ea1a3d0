#pragma once

#include <string>

#include "platform/engine/ColorF.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::UI {

// What a screen asks of a one-line text field: its text, whether it takes input, the
// keyboard focus, the colour of its text and its changes. A seam: SimpleTextEntry is the
// minimal field; a richer input field takes its place by implementing this.
class ITextEntry {
public:
    virtual ~ITextEntry() = default;

    virtual const std::string& Text() const = 0;
    // Sets the text; OnTextChanged fires when it changed.
    virtual void SetText(std::string text) = 0;
    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    // Takes the keyboard focus; Deactivate gives it up.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void SetTextColor(Platform::ColorF color) = 0;

    virtual Platform::Observable<std::string> OnTextChanged() const = 0;
    // When the focus is lost, with the text.
    virtual Platform::Observable<std::string> OnEndEdit() const = 0;
};

}  // namespace ZazeZode::UI
