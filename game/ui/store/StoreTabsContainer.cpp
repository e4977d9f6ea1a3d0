/*
 * Keeps the tab bar and the scroll position in step, in both directions. A tab press runs
 * ScrollTo, which moves the content to the section's marker and then marks the tab. Scrolling runs
 * UpdateTabs, which works out the section from the content's position and repaints the tabs when
 * it changes. Both directions share target_, the section now marked. GetPos puts markers and
 * scroll position on one scale.
 */
#include "game/ui/store/StoreTabsContainer.h"

#include <stdexcept>
#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void StoreTabsContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("tabs", tabs);
    fields.Required("scrollRect", scrollRect);
    fields.Required("content", content);
    fields("proContainer", proContainer)("marketContainer", marketContainer);
    fields("chestsContainer", chestsContainer)("realContainer", realContainer);
}

void StoreTabsContainer::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void StoreTabsContainer::Start() {
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    for (const auto& ref : tabs) {
        StoreTabController* tab = ref.Get();
        if (tab == nullptr) continue;
        const StoreContainerType type = tab->Type();
        // The section is captured now, so the handler does not need the tab again. Each press
        // scrolls over one second.
        tabSubscriptions_.Add(tab->OnClick().Subscribe([this, weak, type] {
            if (!weak.expired()) ScrollTo(type, 1.0F);
        }));
    }
}

Platform::Task<> StoreTabsContainer::Init() {
    // This subscription goes to the screen's disposables, not to the component's own set. Without
    // them, or without a scroll view, scrolling does not update the tabs.
    if (Platform::ScrollRect* scroll = scrollRect.Get(); scroll != nullptr && screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        screenDisposables_->Disp().Add(
            scroll->OnValueChanged().Subscribe([this, weak](const Platform::Vector2&) {
                if (!weak.expired()) UpdateTabs();
            }));
    }
    UpdateTabs();
    // UpdateTabs paints only on a change, so the tabs are painted here in any case; otherwise a
    // section equal to the starting target_ would leave them unpainted.
    SetStates(target_);
    co_return;
}

// Gives the scroll position that brings a marker to the content's origin, less the offset. Both
// points are taken into this node's local space first, so they share one scale. With the content
// at 400, the marker at -200 and an offset of 10, the result is 590. A missing marker or content
// gives 0.
float StoreTabsContainer::GetPos(const Platform::RectTransform* marker, float offset) const {
    const Platform::RectTransform* scrolled = content.Get();
    if (marker == nullptr || scrolled == nullptr) return 0.0F;
    const Platform::Transform& own = GetTransform();
    const float contentY = own.InverseTransformPoint(scrolled->Position()).y;
    const float markerY = own.InverseTransformPoint(marker->Position()).y;
    return contentY - markerY - offset;
}

StoreContainerType StoreTabsContainer::GetContainerType() const {
    const Platform::RectTransform* scrolled = content.Get();
    if (scrolled == nullptr) return target_;
    const float a = scrolled->AnchoredPosition().y;
    const float p = GetPos(proContainer.Get(), 0.0F);
    const float m = GetPos(marketContainer.Get(), 10.0F);
    const float r = GetPos(realContainer.Get(), 10.0F);
    // Anything below 1 counts as Pro, which covers pulling the content past its top, such as -20,
    // whatever the marker positions are. The checks run in order, so a position exactly on a
    // shared border belongs to the earlier section.
    if ((a >= 0.0F && a <= p) || a < 1.0F) return StoreContainerType::Pro;
    if (a >= p && a <= m) return StoreContainerType::Market;
    if (a >= m && a <= r) {
        float viewHeight = 0.0F;
        if (const Platform::ScrollRect* scroll = scrollRect.Get()) {
            const Platform::RectTransform* view =
                scroll->Viewport() ? scroll->Viewport() : scroll->GetNode().GetRectTransform();
            if (view != nullptr) viewHeight = view->Size().y;
        }
        // Real is chosen within 10 units of the scroll's end. With content 3000 high and a view of
        // 1200 the end is 1800: position 1795 gives Real, while 1700 gives Chests.
        return a + 10.0F >= scrolled->Size().y - viewHeight ? StoreContainerType::Real
                                                            : StoreContainerType::Chests;
    }
    // A position outside all the ranges keeps the current section instead of guessing one.
    return target_;
}

void StoreTabsContainer::UpdateTabs() {
    const StoreContainerType under = GetContainerType();
    if (under == target_) return;
    target_ = under;
    SetStates(under);
}

void StoreTabsContainer::SetStates(StoreContainerType scrollTarget) {
    for (const auto& ref : tabs) {
        if (StoreTabController* tab = ref.Get()) tab->SetActive(tab->Type() == scrollTarget);
    }
}

float StoreTabsContainer::TargetPosition(StoreContainerType scrollTarget) const {
    switch (scrollTarget) {
        case StoreContainerType::Pro:
            return 0.0F;
        case StoreContainerType::Market:
            return GetPos(marketContainer.Get(), 10.0F);
        case StoreContainerType::Chests:
            return GetPos(chestsContainer.Get(), 10.0F);
        case StoreContainerType::Real:
            // Uses no offset, while GetContainerType measures the same marker with 10. The target
            // therefore lies 10 units past that range's upper border, where the marked section is
            // kept.
            return GetPos(realContainer.Get(), 0.0F);
    }
    throw std::out_of_range("scrollTarget");
}

void StoreTabsContainer::ScrollTo(StoreContainerType scrollTarget, float duration) {
    // Checked before the task starts, so that a bad value throws straight to the caller and not
    // inside a forgotten task.
    if (static_cast<int>(scrollTarget) < 0 || static_cast<int>(scrollTarget) > 3) {
        throw std::out_of_range("scrollTarget");
    }
    Platform::Forget(ScrollToAsync(scrollTarget, duration));
}

Platform::Task<> StoreTabsContainer::ScrollToAsync(StoreContainerType scrollTarget,
                                                   float duration) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // The target is worked out after this one-frame wait, from the layout as it stands then. The
    // content and the destroyed state are checked after it for the same reason.
    Platform::Task<bool> frame = Platform::NextFrame();
    co_await std::move(frame);
    Platform::RectTransform* scrolled = content.Get();
    if (IsDestroyed() || scrolled == nullptr) co_return;
    const float position = TargetPosition(scrollTarget);
    // Ends any leftover scroll movement first, so it does not pull against the move below.
    if (Platform::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
    // Without a tween manager, or with a duration of zero or less, the content jumps to the
    // position at once.
    if (tweens_ && duration > 0.0F) {
        std::shared_ptr<Platform::Tween> move =
            tweens_->AnchorPosYTo(*scrolled, position, duration);
        Platform::Task<bool> moved = move->AwaitEnd();
        co_await std::move(moved);
        if (IsDestroyed()) co_return;
    } else {
        Platform::Vector2 at = scrolled->AnchoredPosition();
        at.y = position;
        scrolled->SetAnchoredPosition(at);
    }
    // Sections passed on the way may have marked their own tabs, so the requested one is set again
    // at the end.
    target_ = scrollTarget;
    SetStates(scrollTarget);
}

}  // namespace Tarnwell::Game::UI
