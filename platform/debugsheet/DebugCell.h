#pragma once
// One cell of a debug sheet's page, as the sheet lists and draws it. Every kind shares the
// record; the members a kind does not use stay empty. A cell's events fire when the user
// acts on it (the sheet's view, or a test through DebugSheetPage's interaction calls), on the
// main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Subject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace Platform {

class DebugSheetPage;

enum class DebugCellKind { Button, ButtonRow, Switch, InputField, Picker, EnumPicker, PageLink };

enum class DebugInputContent { Standard, DecimalNumber };

// How a cell's text shows; empty members keep the sheet's defaults.
struct DebugCellLook {
    std::string subText;
    std::optional<Color> textColor;
    std::optional<Color> subTextColor;
    std::shared_ptr<const Sprite> icon;
    std::optional<Color> iconColor;
};

struct DebugPickerOption {
    std::string text;
    std::shared_ptr<const Sprite> icon;
    std::optional<Color> iconColor;
};

// A member of an enumeration as its picker offers it.
struct DebugEnumOption {
    std::int64_t value = 0;
    std::string name;
};

// What a page link opens: a new page object, the title shown instead of the page's own (when
// not empty), a callback once the page is loaded, and the id the sheet reports it under.
struct DebugPageLinkTarget {
    std::function<std::unique_ptr<DebugSheetPage>()> create;
    std::string titleOverride;
    std::function<void(DebugSheetPage&)> onLoaded;
    std::optional<std::string> pageId;
};

struct DebugCell {
    int id = 0;
    DebugCellKind kind = DebugCellKind::Button;
    // The button's text, or the label of a switch, field or picker.
    std::string text;
    DebugCellLook look;

    // Row of buttons.
    std::vector<std::string> buttons;
    // Switch.
    bool value = false;
    // Input field.
    std::string input;
    std::optional<std::string> placeholder;
    DebugInputContent content = DebugInputContent::Standard;
    // Picker: the options and the active position (none shown active when outside them).
    std::vector<DebugPickerOption> options;
    int active = 0;
    // Enumeration picker: the members and the active value (which may be no member).
    std::vector<DebugEnumOption> members;
    std::int64_t activeValue = 0;
    // Page link.
    DebugPageLinkTarget link;

    Subject<void> clicked;
    Subject<int> buttonClicked;  // the position of the row's button
    Subject<bool> switched;
    Subject<std::string> textChanged;
    Subject<int> activeChanged;
    Subject<std::int64_t> valueChanged;
};

}  // namespace Platform
