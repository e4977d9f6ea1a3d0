/*
 * Waits until the store has finished its pre-registration check, then reads the store's flag to
 * decide whether the bonus screen is due. Start launches the wait without blocking, and only once
 * both services are injected.
 */
#include "game/ui/preregistration/PreRegistrationBonusOpener.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void PreRegistrationBonusOpener::Inject(Platform::IObjectResolver& resolver) {
    storeManager_ = resolver.Resolve<Economy::StoreManager>();
    screenSystem_ = resolver.Resolve<ZazeZode::Core::IScreenSystem>();
}

void PreRegistrationBonusOpener::Start() {
    // Not injected: a view outside the program decides nothing.
    if (storeManager_ && screenSystem_) Platform::Forget(Decide());
}

Platform::Task<> PreRegistrationBonusOpener::Decide() {
    auto keep = shared_from_this();
    std::weak_ptr<Economy::StoreManager> store = storeManager_;
    Platform::Task<bool> checked = Platform::WaitUntil([store] {
        std::shared_ptr<Economy::StoreManager> manager = store.lock();
        return !manager || manager->IsPreRegistrationChecked();
    });
    co_await std::move(checked);
    // The view may be destroyed during the wait; keep preserves the object, not its place on the
    // screen.
    if (IsDestroyed()) co_return;
    // Set even when no bonus is due: it means the check is over, not that a screen was shown.
    decided_ = true;
    if (!storeManager_->IsNeedShowPreRegister()) co_return;
    // Lowered before the screen is requested, so a later opener finds nothing to show.
    storeManager_->SetNeedShowPreRegister(false);
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::PreRegisterBonus::PreRegistration));
}

}  // namespace Tarnwell::Game::UI
