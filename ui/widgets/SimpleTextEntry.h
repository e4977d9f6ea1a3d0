#pragma once

#include <memory>
#include <string>

#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/ITextEntry.h"

namespace ZazeZode::UI {

// The minimal text field behind ITextEntry: the platform's input field, focused through the
// event system. It has no visual states of its own; a fuller field replaces it in a layout
// by implementing ITextEntry.
class SimpleTextEntry : public Platform::Component, public ITextEntry {
    BUNKER_TYPE("ZazeZode.UI", SimpleTextEntry, "ZazeZode.UI")

public:
    Platform::ComponentRef<Platform::InputField> field;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    const std::string& Text() const override;
    void SetText(std::string text) override;
    bool IsInteractable() const override;
    void SetInteractable(bool interactable) override;
    void Activate() override;
    void Deactivate() override;
    void SetTextColor(Platform::ColorF color) override;
    Platform::Observable<std::string> OnTextChanged() const override;
    Platform::Observable<std::string> OnEndEdit() const override;

private:
    // Weak: the event system holds the scenes, which hold this field.
    std::weak_ptr<Platform::EventSystem> events_;
};

}  // namespace ZazeZode::UI
