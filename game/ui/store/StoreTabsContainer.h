#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/ui/prices/IProSectionScroller.h"
#include "game/ui/store/StoreContainerType.h"
#include "game/ui/store/StoreTabController.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/tween/TweenManager.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI {

// The store's tab bar kept in step with the scroll position: the tab of the section under it
// is active; a tab's press scrolls to its section. The four markers are where the sections
// begin inside the content.
class StoreTabsContainer final : public Platform::Component,
                                 public ZazeZode::Core::IScreenBehavior,
                                 public IProSectionScroller {
    BUNKER_TYPE("Tarnwell.Game.UI", StoreTabsContainer, "Tarnwell")

public:
    std::vector<Platform::ComponentRef<StoreTabController>> tabs;
    Platform::ComponentRef<Platform::ScrollRect> scrollRect;
    Platform::ComponentRef<Platform::RectTransform> content;
    Platform::ComponentRef<Platform::RectTransform> proContainer;
    Platform::ComponentRef<Platform::RectTransform> marketContainer;
    Platform::ComponentRef<Platform::RectTransform> chestsContainer;
    Platform::ComponentRef<Platform::RectTransform> realContainer;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;

    // Not awaited by callers: moves the content to the section over duration seconds, one
    // frame from now. A value outside the enumeration throws std::out_of_range at once.
    void ScrollTo(StoreContainerType scrollTarget, float duration);
    // Awaitable form of ScrollTo, ending when the content has arrived.
    Platform::Task<> ScrollToAsync(StoreContainerType scrollTarget, float duration);
    void ScrollToPro(float duration) override { ScrollTo(StoreContainerType::Pro, duration); }
    void UpdateTabs();
    void SetStates(StoreContainerType scrollTarget);
    // How far the marker lies below the content's top, in content position units, less offset.
    float GetPos(const Platform::RectTransform* marker, float offset) const;
    StoreContainerType GetContainerType() const;

    StoreContainerType Target() const { return target_; }

protected:
    void Start() override;
    void OnDestroy() override { tabSubscriptions_.Dispose(); }

private:
    float TargetPosition(StoreContainerType scrollTarget) const;

    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    Platform::CompositeDisposable tabSubscriptions_;
    StoreContainerType target_ = StoreContainerType::Pro;
};

}  // namespace Tarnwell::Game::UI
