#pragma once
// The base of every debug page, and the conventions the pages share: services come from the
// menu's scope through Inject before the page builds its cells; editable values are fields of
// the page, written by their controls as the user changes them and read by the buttons;
// numeric fields parse whole decimal numbers (DebugNumberText) and keep their value on
// anything else; a row's buttons and every handler are subscribed in disp, which ends when
// the page closes. Actions that start asynchronous work do not wait for it (RunDetached),
// and their failures are logged.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/extensions/EnumEntry.h"
#include "core/configs/IConfigData.h"
#include "core/configs/IEntityConfig.h"
#include "debug/sheet/AddressableAssetsContainer.h"
#include "debug/sheet/DebugPageLinks.h"
#include "platform/async/Forget.h"
#include "platform/async/Task.h"
#include "platform/async/WhenAll.h"
#include "platform/debugsheet/DebugSheetPage.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/render/Sprite.h"

namespace ZazeZode::Modules::Debug {

class BaseDebugPage : public Platform::DebugSheetPage {
public:
    using Action = std::function<void()>;

    // Takes the assets manager for the page's icons; a page takes its services after it.
    virtual void Inject(Platform::IObjectResolver& resolver);
    // Ends the page's subscriptions and releases its icons, then clears its cells.
    void Cleanup() override;

    // A link on this page to a page of the class.
    template <class TPage>
    Platform::Task<int> AddPage(std::string text, std::optional<IconKey> icon = std::nullopt,
                                Platform::DebugCellLook look = {}, std::string titleOverride = {},
                                std::function<void(Platform::DebugSheetPage&)> onLoaded = {},
                                std::optional<std::string> pageId = {}) {
        return AddPageLink(
            *this, spritesLoader, std::move(text),
            PageOf<TPage>(std::move(titleOverride), std::move(onLoaded), std::move(pageId)),
            std::move(icon), std::move(look));
    }

    // The entry's icon: its addressable icon when that names a GUID (loaded through the
    // page), else its held sprite, else none. A failed load fails the task.
    Platform::Task<std::shared_ptr<const Platform::Sprite>> GetEntityIcon(
        const Core::IConfigData& entry);

    // The icons of a picker's rows, loaded together: each row's entity icon, none for a null
    // row, a row without one, or one whose icon does not load (logged, the others still come).
    Platform::Task<std::vector<std::shared_ptr<const Platform::Sprite>>> GetEntityIcons(
        std::vector<const Core::IConfigData*> rows);

    // A picker over every entry of an entity config, in its order: prefix and title, with
    // the entry's icon (all loads run together). A failure of one option adds no picker.
    Platform::Task<int> AddConfigPicker(const Core::IEntityConfig& config, int active,
                                        std::string text, std::function<void(int)> activeChanged,
                                        Platform::DebugCellLook look = {},
                                        std::optional<Platform::Color> optionIconColor = {});

protected:
    // Fire and forget, with the failure logged under the page's title; a result is dropped.
    template <class T>
    void RunDetached(Platform::Task<T> task, std::string what) const {
        Platform::Forget(Logged(std::move(task), Title() + ": " + what));
    }
    // A handler of this page's disp for the button; the action's failure is logged.
    void OnClick(int cellId, Action action);

    int AddActionButton(std::string text, Action action, Platform::DebugCellLook look = {});
    // One row of buttons, each running its action.
    int AddButtonRow(std::vector<std::pair<std::string, Action>> buttons);
    // A decimal field bound to a whole number of the field's width.
    int AddNumberField(std::string label, std::int32_t& field, std::string subText = {});
    int AddNumberField(std::string label, std::int64_t& field, std::string subText = {});
    int AddTextField(std::string label, std::string& field);
    // A switch; every change goes to onChanged.
    int AddToggle(std::string text, bool value, std::function<void(bool)> onChanged);
    // A picker whose active position is the field.
    int AddIndexPicker(std::vector<Platform::DebugPickerOption> options, int& field,
                       std::string label);
    // An enumeration picker over the members given, whose active value is the field.
    template <class E>
    int AddEnumField(std::span<const Common::EnumEntry<E>> members, E& field, std::string label) {
        std::vector<Platform::DebugEnumOption> options;
        for (const Common::EnumEntry<E>& member : members) {
            options.push_back({static_cast<std::int64_t>(member.value), std::string(member.name)});
        }
        const int id =
            AddEnumPicker(std::move(options), static_cast<std::int64_t>(field), std::move(label));
        FindCell(id)
            ->valueChanged
            .Subscribe([&field](std::int64_t value) { field = static_cast<E>(value); })
            .AddTo(disp);
        return id;
    }

    Platform::CompositeDisposable disp;
    AddressableAssetsContainer<Platform::Sprite> spritesLoader;

private:
    template <class T>
    static Platform::Task<> Logged(Platform::Task<T> task, std::string what) {
        try {
            co_await std::move(task);
        } catch (const std::exception& error) {
            LogFailure(what, error.what());
        }
    }
    static void LogFailure(const std::string& what, const std::string& error);
    Platform::Task<std::shared_ptr<const Platform::Sprite>> IconOrNone(
        const Core::IConfigData* row);
    template <class T>
    int BindNumber(std::string label, T& field, std::string subText);
};

}  // namespace ZazeZode::Modules::Debug
