/*
 * Drives one navigation button. Init decides whether the button belongs to the screen it is told
 * about, starts the counters and locks, and picks the visible state nodes; PostInit connects the
 * click separately. A click runs a coroutine that closes the current screen before showing the
 * button's own. Lock changes come back through UpdateState, which combines the flag stored by the
 * last Init with a fresh reading of the locks.
 */
#include "game/ui/bottombar/BottomBarButtonController.h"

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::UI::BottomBar {

namespace {

void SetActive(const Platform::NodeRef& node, bool active) {
    if (Platform::Node* target = node.Get()) target->SetActive(active);
}

}  // namespace

void BottomBarButtonController::VisitFields(Platform::FieldVisitor& fields) {
    fields("button", button)("screenKey", screenKey)("showFast", showFast)("hideFast", hideFast);
    fields("normalState", normalState)("closeState", closeState)("lockedState", lockedState);
    fields("buttonLocks", buttonLocks)("features", features);
}

void BottomBarButtonController::Inject(Platform::IObjectResolver& resolver) {
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    screenDisp_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

bool BottomBarButtonController::IsLocked() const {
    for (const auto& lock : buttonLocks) {
        // Empty references are skipped, so a button with no locks, or only unset ones, counts as
        // open.
        if (const BaseBottomBarLock* shut = lock.Get(); shut && shut->IsLocked()) return true;
    }
    return false;
}

void BottomBarButtonController::Init(const ZazeZode::Core::ScreenKey& currentScreen) {
    isCurrentScreen_ = currentScreen == screenKey;
    for (const auto& feature : features) {
        if (BaseBottomBarFeature* counter = feature.Get()) counter->Init(currentScreen);
    }
    for (const auto& lock : buttonLocks) {
        BaseBottomBarLock* shut = lock.Get();
        if (shut == nullptr) continue;
        shut->Init();
        // The subscription is owned by the screen's disposables. Without them the lock is still
        // initialised, but its changes do not refresh the look.
        if (screenDisp_) {
            screenDisp_->Disp().Add(
                shut->OnStateChanged().Subscribe([this](bool) { UpdateState(); }));
        }
    }
    UpdateState();
}

void BottomBarButtonController::UpdateState() {
    SetActive(normalState, !isCurrentScreen_);
    SetActive(closeState, isCurrentScreen_);
    // Being current wins over being locked: then closeState alone is on. For another screen with a
    // shut lock, normalState and lockedState are on together.
    SetActive(lockedState, !isCurrentScreen_ && IsLocked());
}

void BottomBarButtonController::PostInit(Platform::CompositeDisposable& disp) {
    if (ZazeZode::UI::UIButton* target = button.Get()) {
        disp.Add(target->OnClick().Subscribe([this] { OnClick(); }));
    }
}

void BottomBarButtonController::OnClick() {
    Platform::Forget(OnClickAsync());
}

Platform::Task<> BottomBarButtonController::OnClickAsync() {
    // The strong reference keeps the screen system alive across the awaits below; if it is already
    // gone the click does nothing.
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_.lock();
    if (!screens) co_return;
    std::shared_ptr<ZazeZode::Core::IBaseScreen> current = screens->CurrentScreen();
    if (IsLocked()) {
        if (isCurrentScreen_ && current) {
            Platform::Task<> close = screens->CloseScreen(current, true);
            co_await std::move(close);
        }
        co_return;
    }
    // Asks the live screen rather than isCurrentScreen_, which dates from the last Init.
    if (current && current->ScreenKey() == screenKey) co_return;
    // Kept: closing the holding screen may take this button's view with it.
    const ZazeZode::Core::ScreenKey target = screenKey;
    const bool fastShow = showFast;
    if (current) {
        Platform::Task<> close = screens->CloseScreen(current, hideFast);
        co_await std::move(close);
    }
    // Only locals may be used from here on, as the component may not have outlived the close.
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> show =
        screens->ShowScreen(target, fastShow);
    co_await std::move(show);
}

void BottomBarButtonController::CacheFeatures() {
    features.clear();
    for (BaseBottomBarFeature* feature : GetNode().GetComponents<BaseBottomBarFeature>()) {
        features.emplace_back(feature);
    }
}

void BottomBarButtonController::CacheLocks() {
    buttonLocks.clear();
    for (BaseBottomBarLock* lock : GetNode().GetComponents<BaseBottomBarLock>()) {
        buttonLocks.emplace_back(lock);
    }
}

}  // namespace Tarnwell::UI::BottomBar
