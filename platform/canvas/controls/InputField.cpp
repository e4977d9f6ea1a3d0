#include "platform/canvas/controls/InputField.h"

#include "platform/canvas/events/EventSystem.h"

namespace Platform {

namespace {

// Length of the UTF-8 sequence at text[i] and its code point; 0 when it is not well formed.
std::size_t DecodeAt(const std::string& text, std::size_t i, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string InputField::Sanitize(const std::string& text, int limit, bool printableOnly) {
    std::string result;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = DecodeAt(text, i, code);
        if (length == 0) {
            ++i;
            continue;
        }
        const bool control = code < 0x20 || code == 0x7F;
        if (!(printableOnly && control)) {
            if (limit > 0 && count >= limit) break;
            result.append(text, i, length);
            ++count;
        }
        i += length;
    }
    return result;
}

void InputField::Change(std::string text, bool notify) {
    std::string cleaned = Sanitize(text, characterLimit_, false);
    if (cleaned == text_) return;
    text_ = std::move(cleaned);
    UpdateLabel();
    if (notify) onValueChanged_.OnNext(text_);
}

void InputField::SetText(std::string text) {
    Change(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Change(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Change(text_, false);
}

void InputField::SetTextComponent(TextLabel* label) {
    textComponent_ = ComponentRef<TextLabel>(label);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = ComponentRef<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // A template's text obeys the same rules as typed text.
    text_ = Sanitize(text_, characterLimit_, false);
    UpdateLabel();
}

void InputField::OnDisable() {
    focused_ = false;
    Selectable::OnDisable();
}

void InputField::OnSelect(EventSystem& eventSystem) {
    focused_ = IsInteractable();
    Selectable::OnSelect(eventSystem);
}

void InputField::OnDeselect(EventSystem& eventSystem) {
    const bool wasFocused = focused_;
    focused_ = false;
    Selectable::OnDeselect(eventSystem);
    if (wasFocused) onEndEdit_.OnNext(text_);
}

bool InputField::WantsTextInput() const {
    return focused_ && IsInteractable();
}

void InputField::OnTextInput(EventSystem& eventSystem, const std::string& text,
                             const std::vector<InputKey>& keys) {
    if (!WantsTextInput()) return;
    std::string edited = text_ + Sanitize(text, 0, true);
    bool submit = false;
    bool end = false;
    for (InputKey key : keys) {
        if (key == InputKey::Backspace && !edited.empty()) {
            std::size_t cut = edited.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(edited[cut]) & 0xC0) == 0x80) --cut;
            edited.erase(cut);
        } else if (key == InputKey::Return) {
            submit = true;
        } else if (key == InputKey::Escape) {
            end = true;
        }
    }
    std::shared_ptr<Component> keep = shared_from_this();
    SetText(std::move(edited));
    if (submit) onSubmit_.OnNext(text_);
    if ((submit || end) && eventSystem.CurrentSelected() == &GetNode()) {
        eventSystem.SetSelectedNode(nullptr);
    }
}

void InputField::UpdateLabel() {
    if (TextLabel* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

}  // namespace Platform
