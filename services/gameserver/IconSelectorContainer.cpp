/*
 * Lets the player step through a list of icons and shows the chosen one. SetInfo supplies the list
 * and the starting index, the three buttons move the index, and each change ends in ShowSelected.
 * OnHide drops the subscriptions, the list and the index, so every show needs OnShow and SetInfo
 * again.
 */
#include "services/gameserver/IconSelectorContainer.h"

#include <algorithm>
#include <utility>

#include "common/random/RandomUtils.h"
#include "platform/async/Forget.h"

namespace ZazeZode::Modules::GameServer {

namespace {

// Gives 0 for an empty list as well, which keeps the bounds of std::clamp in order; five icons
// give 4.
std::int32_t LastIndex(std::size_t count) {
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(count) - 1);
}

}  // namespace

void IconSelectorContainer::VisitFields(Platform::FieldVisitor& fields) {
    BaseContainer::VisitFields(fields);
    fields("image", image)("nextButton", nextButton)("previousButton", previousButton);
    fields("randomButton", randomButton);
}

void IconSelectorContainer::OnShow() {
    // The handlers hold the component weakly: a click that comes after it is gone does nothing,
    // and the subscriptions do not keep it alive.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    auto on = [&](UI::UIButton* button, void (IconSelectorContainer::*action)()) {
        if (button == nullptr) return;
        buttons_.Add(button->OnClick().Subscribe([weak, action] {
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                (static_cast<IconSelectorContainer&>(*self).*action)();
            }
        }));
    };
    on(nextButton.Get(), &IconSelectorContainer::Next);
    on(previousButton.Get(), &IconSelectorContainer::Previous);
    // Random takes a parameter, so it does not fit the member pointer type that the helper above
    // accepts.
    if (UI::UIButton* button = randomButton.Get()) {
        buttons_.Add(button->OnClick().Subscribe([weak] {
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                static_cast<IconSelectorContainer&>(*self).Random();
            }
        }));
    }
}

void IconSelectorContainer::OnHide() {
    // Without this the next OnShow would add a second set of handlers and one click would move two
    // icons.
    buttons_.Clear();
    icons_.clear();
    selectedIndex_ = 0;
}

void IconSelectorContainer::SetInfo(std::vector<Settings::PlayerIconViewItem> icons,
                                    const Core::IIconPlayerServerData* current) {
    icons_ = std::move(icons);
    // The saved id is used as an index and may not fit this list: with five icons an id of 7
    // becomes 4, and the default id of -1 becomes 0.
    const std::int32_t chosen = current != nullptr ? current->Id() : 0;
    selectedIndex_ = std::clamp(chosen, 0, LastIndex(icons_.size()));
    ShowSelected();
}

void IconSelectorContainer::Next() {
    if (icons_.empty()) return;
    // Wraps at the end: with five icons, index 4 goes to 0.
    selectedIndex_ =
        selectedIndex_ + 1 >= static_cast<std::int32_t>(icons_.size()) ? 0 : selectedIndex_ + 1;
    ShowSelected();
}

void IconSelectorContainer::Previous() {
    if (icons_.empty()) return;
    selectedIndex_ = selectedIndex_ - 1 < 0 ? LastIndex(icons_.size()) : selectedIndex_ - 1;
    ShowSelected();
}

void IconSelectorContainer::Random(Common::IRandomGenerator* random) {
    if (icons_.empty()) return;
    Common::IRandomGenerator& generator =
        random != nullptr ? *random : Common::RandomUtils::Random();
    selectedIndex_ = generator.Next(0, static_cast<std::int32_t>(icons_.size()));
    ShowSelected();
}

void IconSelectorContainer::ShowSelected() {
    if (icons_.empty()) return;
    UI::AddressableImage* view = image.Get();
    if (view == nullptr) return;
    const auto index =
        static_cast<std::size_t>(std::clamp(selectedIndex_, 0, LastIndex(icons_.size())));
    // The image is loaded without waiting, so the index can move on before the picture has
    // changed.
    Platform::Forget(view->Init(icons_[index].Icon));
}

}  // namespace ZazeZode::Modules::GameServer
