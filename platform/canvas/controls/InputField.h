#pragma once
// A single-line text entry: it takes focus when it is selected (a press on it while it is
// interactable) and loses it when something else is, or on Return or Escape. While focused
// it asks for the platform's text input and appends what is typed: valid UTF-8 only, without
// control characters, up to the character limit in code points (0: none); Backspace removes
// the last character. The text label shows the text, the placeholder graphic is enabled
// while the text is empty. Leaves out a caret, text selection and caret movement: typing
// always goes to the end.

#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Selectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {

class InputField : public Selectable, public ITextInputHandler {
    BUNKER_TYPE("Platform", InputField, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        Selectable::VisitFields(fields);
        fields("textComponent", textComponent_)("placeholder", placeholder_);
        fields("text", text_)("characterLimit", characterLimit_);
    }

    const std::string& Text() const { return text_; }
    // Cut to the character limit; OnValueChanged fires when the text changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    int CharacterLimit() const { return characterLimit_; }
    // Cuts the current text when it is longer (without notifying).
    void SetCharacterLimit(int limit);

    TextLabel* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(TextLabel* label);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    // Has focus and takes typed input.
    bool IsFocused() const { return focused_; }

    Observable<std::string> OnValueChanged() const { return onValueChanged_.AsObservable(); }
    // When focus is lost, with the text.
    Observable<std::string> OnEndEdit() const { return onEndEdit_.AsObservable(); }
    // On Return, before the end of the edit.
    Observable<std::string> OnSubmit() const { return onSubmit_.AsObservable(); }

    void OnSelect(EventSystem& eventSystem) override;
    void OnDeselect(EventSystem& eventSystem) override;
    bool WantsTextInput() const override;
    void OnTextInput(EventSystem& eventSystem, const std::string& text,
                     const std::vector<InputKey>& keys) override;

    // Code points of valid UTF-8 in text, keeping at most limit (0: all); drops invalid
    // bytes and, with printableOnly, control characters.
    static std::string Sanitize(const std::string& text, int limit, bool printableOnly);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Change(std::string text, bool notify);
    void UpdateLabel();

    ComponentRef<TextLabel> textComponent_;
    ComponentRef<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Subject<std::string> onValueChanged_;
    Subject<std::string> onEndEdit_;
    Subject<std::string> onSubmit_;
};

}  // namespace Platform
