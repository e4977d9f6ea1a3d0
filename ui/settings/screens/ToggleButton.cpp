#include "ui/settings/screens/ToggleButton.h"

namespace ZazeZode::Modules::Settings {

void ToggleButton::Init(std::function<bool()> isActiveFunc) {
    isActiveFunc_ = std::move(isActiveFunc);
    if (ToggleItem* item = toggleItem.Get()) item->Init(isActiveFunc_);
    isActive_ = isActiveFunc_ && isActiveFunc_();
    clicks_.Dispose();
    if (UI::UIButton* control = button.Get()) {
        clicks_ = control->OnClick().Subscribe([this] {
            isActive_ = !(isActiveFunc_ && isActiveFunc_());
            onChange_.OnNext(isActive_);
        });
    }
}

void ToggleButton::UpdateViewState(bool animate) {
    if (ToggleItem* item = toggleItem.Get()) item->UpdateViewState(animate);
}

}  // namespace ZazeZode::Modules::Settings
