#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/contracts/screens/IScreenSystem.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/OrderElement.h"
#include "ui/screens/ScreenElement.h"

namespace Platform {
class EventSystem;
class Node;
}  // namespace Platform

namespace ZazeZode::UI {

class ScreensModuleConfig;

// The one owner of screens. Each configured order is a canvas under this object, drawn at
// the order's rank, with a stack of open screens (the top one shown, the ones below hidden);
// closed screens wait in a cache for their next show. Show, close and close-all pass one
// gate and run one at a time in call order; a failed one releases the gate like any other.
// Screens of the address kind are loaded through the AssetManager (which needs a "Prefab"
// loader) and released again on low memory.
class ScreenSystem final : public Platform::Component, public Core::IScreenSystem {
    BUNKER_TYPE("ZazeZode.UI", ScreenSystem, "ZazeZode.UI")

public:
    ScreenSystem() = default;

    // Needs the ScreensModuleConfig; the event system, the AssetManager and the
    // ILowMemorySignal are optional.
    void Inject(Platform::IObjectResolver& resolver) override;

    // The pointer event system of the canvases, for screens that need it; null without one.
    std::shared_ptr<Platform::EventSystem> EventSystem() const { return eventSystem_.lock(); }

    Platform::Observable<std::shared_ptr<Core::IBaseScreen>> OnScreenChanged() const override {
        return onScreenChanged_.AsObservable();
    }
    std::shared_ptr<Core::IBaseScreen> CurrentScreen() const override;
    bool IsProcessing() const override;

    Platform::Task<> Init() override;
    Platform::Task<> CacheOnLoad() override;

    Platform::Task<std::shared_ptr<Core::IBaseScreen>> ShowScreen(
        Core::ScreenKey screenKey, bool fast = false,
        std::shared_ptr<const Core::IScreenParams> screenParams = nullptr) override;
    Platform::Task<> CloseScreen(Core::ScreenKey screenKey, bool fast = false) override;
    Platform::Task<> CloseScreen(std::shared_ptr<Core::IBaseScreen> screen,
                                 bool fast = false) override;
    Platform::Task<> CloseAllScreens(std::vector<Core::OrderKey> orderKeys,
                                     bool fast = false) override;
    Platform::Task<> CloseAllScreens(bool fast = false) override;

    std::optional<Core::OrderKey> FindOrderByKey(const Core::ScreenKey& screenKey) const override;
    std::shared_ptr<Core::IBaseScreen> FindScreenByKey(
        const Core::ScreenKey& screenKey) const override;

    // No dispatcher of user control exists; kept for callers that set it.
    void SetUserControlState(bool /*enabled*/) {}
    // The low-memory handler: drops the cached screens of the address kind.
    void ReleaseScreenCache();

    Core::OrderKey GetLastOrder() const;
    // -1 when no order has the key.
    int GetOrderIndex(const Core::OrderKey& orderKey) const;
    std::shared_ptr<ScreenElement> GetScreenElementByKey(const Core::ScreenKey& screenKey) const;

    // For tests and the debug menu.
    std::vector<std::shared_ptr<BaseScreen>> ScreensOf(const Core::OrderKey& orderKey) const;
    std::size_t CachedCount() const { return screenCache_.size(); }
    Platform::Node* OrderCanvas(const Core::OrderKey& orderKey) const;

protected:
    void OnDestroy() override;

private:
    struct Order {
        Core::OrderKey key;
        std::weak_ptr<Platform::Node> canvas;
        std::vector<std::shared_ptr<BaseScreen>> screens;
    };

    // Completes the source it was made with when it goes out of scope, on every path.
    class GateRelease {
    public:
        explicit GateRelease(Platform::CompletionSource<> gate) : gate_(std::move(gate)) {}
        ~GateRelease() { gate_.TrySetResult(); }
        GateRelease(const GateRelease&) = delete;
        GateRelease& operator=(const GateRelease&) = delete;

    private:
        Platform::CompletionSource<> gate_;
    };

    Platform::Task<Platform::CompletionSource<>> CheckCompletion();
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> ShowScreenGated(
        Core::ScreenKey screenKey, bool fast, std::shared_ptr<const Core::IScreenParams> params);
    Platform::Task<> CloseScreenGated(std::shared_ptr<BaseScreen> screen, bool fast);
    Platform::Task<> CloseAllGated(std::vector<Core::OrderKey> orderKeys, bool fast,
                                   bool focusNext);
    Platform::Task<std::shared_ptr<BaseScreen>> CreateScreen(std::shared_ptr<ScreenElement> element,
                                                             Platform::Node* canvas);
    std::shared_ptr<BaseScreen> Place(std::shared_ptr<Platform::Node> view,
                                      const std::shared_ptr<ScreenElement>& element,
                                      Platform::Node* canvas);

    Order* FindOrder(const Core::OrderKey& key);
    const Order* FindOrder(const Core::OrderKey& key) const;
    // Throws std::out_of_range, as a missing map key does.
    Order& OrderAt(const Core::OrderKey& key);
    std::shared_ptr<BaseScreen> Current() const;
    static Platform::Task<> ShowAndHideScreen(std::shared_ptr<BaseScreen> hide,
                                              std::shared_ptr<BaseScreen> show, bool fast);
    void PutInCache(const std::shared_ptr<BaseScreen>& screen);
    std::shared_ptr<BaseScreen> GetFromCache(const Core::ScreenKey& key);
    void UpdateScreenOrders();
    bool IsAddressable(const BaseScreen& screen) const;
    void ReleaseInstance(BaseScreen& screen);

    // Weak: the event system holds the scenes, whose persistent scene holds this system.
    std::weak_ptr<Platform::EventSystem> eventSystem_;
    std::shared_ptr<ScreensModuleConfig> screenModuleConfig_;
    Platform::IObjectResolver* objectResolver_ = nullptr;
    std::shared_ptr<Platform::AssetManager> assets_;
    // Keeps the order template loaded by address for the system's life.
    Platform::AssetHandle<Platform::Prefab> orderTemplateHandle_;
    std::optional<Platform::CompletionSource<>> completionSource_;
    std::vector<Order> screenOrders_;
    std::vector<std::shared_ptr<BaseScreen>> screenCache_;
    std::vector<OrderElement> ordersData_;
    Platform::Subject<std::shared_ptr<Core::IBaseScreen>> onScreenChanged_;
    Platform::Disposable lowMemory_;
};

}  // namespace ZazeZode::UI
