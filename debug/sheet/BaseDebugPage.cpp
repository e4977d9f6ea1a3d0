/*
 * Implements the cell helpers and icon loading that debug pages share. A helper adds a cell, finds
 * it again by its id and subscribes a handler that lives in disp. Bound fields are captured by
 * reference, so they have to live until disp is cleared. Icons load through spritesLoader; a
 * failed load either reaches the caller (GetEntityIcon, AddConfigPicker) or becomes an empty icon
 * (IconOrNone, GetEntityIcons).
 */
#include "debug/sheet/BaseDebugPage.h"

#include <exception>

#include "core/configs/IAddressableIconComponent.h"
#include "core/configs/IReferenceIconComponent.h"
#include "debug/sheet/DebugMenuReactiveExtensions.h"
#include "debug/sheet/DebugNumberText.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Debug {

namespace {

const std::string kTag = Platform::LogTag("DebugPage");

}  // namespace

void BaseDebugPage::Inject(Platform::IObjectResolver& resolver) {
    // Without an asset manager the page still opens; only the loading of addressable icons fails.
    spritesLoader.SetAssets(resolver.ResolveOptional<Platform::AssetManager>());
}

void BaseDebugPage::Cleanup() {
    // Subscriptions go first, so no handler of disp is left to react while sprites and cells are
    // taken away.
    disp.Clear();
    spritesLoader.Dispose();
    DebugSheetPage::Cleanup();
}

void BaseDebugPage::LogFailure(const std::string& what, const std::string& error) {
    Platform::Log::Error(kTag + what + " failed: " + error);
}

// An unknown id or an empty action is ignored. Such a button stays but does nothing, whereas
// calling an empty std::function would throw on the click.
void BaseDebugPage::OnClick(int cellId, Action action) {
    const Platform::DebugCell* cell = FindCell(cellId);
    if (cell == nullptr || !action) return;
    DebugMenuReactiveExtensions::ClickedAsObservable(*cell)
        .Subscribe([action = std::move(action)] { action(); })
        .AddTo(disp);
}

int BaseDebugPage::AddActionButton(std::string text, Action action, Platform::DebugCellLook look) {
    const int id = AddButton(std::move(text), std::move(look));
    OnClick(id, std::move(action));
    return id;
}

int BaseDebugPage::AddButtonRow(std::vector<std::pair<std::string, Action>> buttons) {
    std::vector<std::string> texts;
    for (const auto& button : buttons) texts.push_back(button.first);
    const int id = AddButtons(std::move(texts));
    const Platform::DebugCell& row = *FindCell(id);
    // The index tells the row's buttons apart. With actions on the first and third of three
    // buttons, handlers go to 0 and 2: a button without an action still keeps its place.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].second) continue;
        DebugMenuReactiveExtensions::ClickedAsObservable(row, static_cast<int>(i))
            .Subscribe([action = std::move(buttons[i].second)] { action(); })
            .AddTo(disp);
    }
    return id;
}

template <class T>
int BaseDebugPage::BindNumber(std::string label, T& field, std::string subText) {
    Platform::DebugCellLook look;
    look.subText = std::move(subText);
    const int id = AddInputField(std::move(label), DebugNumberText::Format(field),
                                 Platform::DebugInputContent::DecimalNumber, std::move(look));
    FindCell(id)
        ->textChanged
        .Subscribe([&field](const std::string& text) {
            // Text that does not parse yields no value. With 10 in the field, "25" makes it 25,
            // while "abc" leaves 10 whatever the control shows.
            if (std::optional<T> parsed = DebugNumberText::Parse<T>(text)) field = *parsed;
        })
        .AddTo(disp);
    return id;
}

// The type of the field selects the parser, so the number is read at the field's own width and is
// not narrowed on assignment.
int BaseDebugPage::AddNumberField(std::string label, std::int32_t& field, std::string subText) {
    return BindNumber(std::move(label), field, std::move(subText));
}

int BaseDebugPage::AddNumberField(std::string label, std::int64_t& field, std::string subText) {
    return BindNumber(std::move(label), field, std::move(subText));
}

int BaseDebugPage::AddTextField(std::string label, std::string& field) {
    const int id = AddInputField(std::move(label), field, Platform::DebugInputContent::Standard);
    // The text is taken as it is, an empty one included; any check is left to the code that reads
    // the field.
    FindCell(id)
        ->textChanged.Subscribe([&field](const std::string& text) { field = text; })
        .AddTo(disp);
    return id;
}

int BaseDebugPage::AddToggle(std::string text, bool value, std::function<void(bool)> onChanged) {
    const int id = AddSwitch(value, std::move(text));
    // Without a callback the switch is still added, but its changes go nowhere.
    if (onChanged) FindCell(id)->switched.Subscribe(std::move(onChanged)).AddTo(disp);
    return id;
}

int BaseDebugPage::AddIndexPicker(std::vector<Platform::DebugPickerOption> options, int& field,
                                  std::string label) {
    const int id = AddPicker(std::move(options), field, std::move(label));
    // Stores a position and not an entry, so a reader has to look it up in the same list, in the
    // same order, as the options were made from.
    FindCell(id)->activeChanged.Subscribe([&field](int index) { field = index; }).AddTo(disp);
    return id;
}

// An addressable component whose icon is not set falls through to the held sprite. Once it is set
// the choice is final: a failed load leaves the task as an exception and does not fall back to the
// held sprite.
Platform::Task<std::shared_ptr<const Platform::Sprite>> BaseDebugPage::GetEntityIcon(
    const Core::IConfigData& entry) {
    if (const auto* addressable = entry.GetComponent<Core::IAddressableIconComponent>()) {
        // By GUID or by address: the design data names its icons by address.
        if (addressable->Icon().IsSet()) {
            Platform::Task<std::shared_ptr<Platform::Sprite>> loading =
                spritesLoader.LoadAsset(addressable->Icon());
            co_return co_await std::move(loading);
        }
    }
    if (const auto* held = entry.GetComponent<Core::IReferenceIconComponent>()) {
        co_return held->Icon();
    }
    co_return nullptr;
}

// Turns a failed load into a null icon, so that one row cannot fail the joint wait in
// GetEntityIcons. Only exceptions derived from std::exception are caught. The row is read again
// after the wait, so it has to live until the task ends.
Platform::Task<std::shared_ptr<const Platform::Sprite>> BaseDebugPage::IconOrNone(
    const Core::IConfigData* row) {
    if (row == nullptr) co_return nullptr;
    std::string failure;
    try {
        Platform::Task<std::shared_ptr<const Platform::Sprite>> loading = GetEntityIcon(*row);
        co_return co_await std::move(loading);
    } catch (const std::exception& error) {
        // The message is copied because the exception may be gone once the catch block ends, and
        // the logging comes after it.
        failure = error.what();
    }
    LogFailure(Title() + ": the icon of " + row->Id(), failure);
    co_return nullptr;
}

Platform::Task<std::vector<std::shared_ptr<const Platform::Sprite>>> BaseDebugPage::GetEntityIcons(
    std::vector<const Core::IConfigData*> rows) {
    std::vector<Platform::Task<std::shared_ptr<const Platform::Sprite>>> icons;
    icons.reserve(rows.size());
    // A null row still gets a task, so the icons can be matched to the rows by position.
    for (const Core::IConfigData* row : rows) icons.push_back(IconOrNone(row));
    Platform::Task<std::vector<std::shared_ptr<const Platform::Sprite>>> loading =
        Platform::WhenAll(std::move(icons));
    co_return co_await std::move(loading);
}

Platform::Task<int> BaseDebugPage::AddConfigPicker(const Core::IEntityConfig& config, int active,
                                                   std::string text,
                                                   std::function<void(int)> activeChanged,
                                                   Platform::DebugCellLook look,
                                                   std::optional<Platform::Color> optionIconColor) {
    // Before the first wait: the config is the caller's.
    const std::vector<Core::IConfigData*> entries = config.GetDataList();
    std::vector<Platform::Task<std::shared_ptr<const Platform::Sprite>>> icons;
    icons.reserve(entries.size());
    // Calls GetEntityIcon and not IconOrNone, so a failed load is thrown at the wait below, before
    // any cell is added.
    for (const Core::IConfigData* entry : entries) icons.push_back(GetEntityIcon(*entry));
    Platform::Task<std::vector<std::shared_ptr<const Platform::Sprite>>> loading =
        Platform::WhenAll(std::move(icons));
    // From here on only the copied list is used, not config. It holds plain pointers, so the
    // entries themselves have to live until the options are built.
    std::vector<std::shared_ptr<const Platform::Sprite>> loaded = co_await std::move(loading);
    std::vector<Platform::DebugPickerOption> options;
    options.reserve(entries.size());
    // Relies on the icons coming back in the order of the tasks: loaded[2] belongs to entries[2].
    // A missing icon is a null in its place, so later ones do not shift.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        options.push_back(
            {entries[i]->Prefix() + entries[i]->Title(), std::move(loaded[i]), optionIconColor});
    }
    // Added only after the icons have loaded, so cells that the page adds without awaiting this
    // task can end up above the picker.
    const int id = AddPicker(std::move(options), active, std::move(text), std::move(look));
    if (activeChanged) FindCell(id)->activeChanged.Subscribe(std::move(activeChanged)).AddTo(disp);
    co_return id;
}

}  // namespace ZazeZode::Modules::Debug
