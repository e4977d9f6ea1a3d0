#include "ui/screens/ScreenSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/WhenAll.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"
#include "ui/screens/AddressableScreenElement.h"
#include "ui/screens/ILowMemorySignal.h"
#include "ui/screens/ReferenceScreenElement.h"
#include "ui/screens/ScreensModuleConfig.h"

namespace ZazeZode::UI {

namespace {

const std::string kTag = Platform::LogTag("ScreenSystem");

void LogNotFound(const Core::ScreenKey& key) {
    Platform::Log::Error(
        kTag + fmt::format("Screen {0} not found in config or cache on show!", key.ToString()));
}

}  // namespace

void ScreenSystem::Inject(Platform::IObjectResolver& resolver) {
    objectResolver_ = &resolver;
    eventSystem_ = resolver.ResolveOptional<Platform::EventSystem>();
    screenModuleConfig_ = resolver.Resolve<ScreensModuleConfig>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

// --- lookups -----------------------------------------------------------------------------------

ScreenSystem::Order* ScreenSystem::FindOrder(const Core::OrderKey& key) {
    for (Order& order : screenOrders_) {
        if (order.key.Equals(key)) return &order;
    }
    return nullptr;
}

const ScreenSystem::Order* ScreenSystem::FindOrder(const Core::OrderKey& key) const {
    return const_cast<ScreenSystem*>(this)->FindOrder(key);
}

ScreenSystem::Order& ScreenSystem::OrderAt(const Core::OrderKey& key) {
    if (Order* order = FindOrder(key)) return *order;
    throw std::out_of_range("[ScreenSystem] no order " + key.ToString());
}

int ScreenSystem::GetOrderIndex(const Core::OrderKey& orderKey) const {
    for (std::size_t i = 0; i < ordersData_.size(); ++i) {
        if (ordersData_[i].Key.Equals(orderKey)) return static_cast<int>(i);
    }
    return -1;
}

Core::OrderKey ScreenSystem::GetLastOrder() const {
    for (auto order = screenOrders_.rbegin(); order != screenOrders_.rend(); ++order) {
        if (!order->screens.empty()) return order->key;
    }
    if (ordersData_.empty()) throw std::logic_error("[ScreenSystem] no order is configured");
    return ordersData_.front().Key;
}

std::shared_ptr<BaseScreen> ScreenSystem::Current() const {
    for (auto order = screenOrders_.rbegin(); order != screenOrders_.rend(); ++order) {
        if (!order->screens.empty()) return order->screens.back();
    }
    return nullptr;
}

std::shared_ptr<Core::IBaseScreen> ScreenSystem::CurrentScreen() const {
    return Current();
}

bool ScreenSystem::IsProcessing() const {
    return completionSource_.has_value() && !completionSource_->IsCompleted();
}

std::shared_ptr<ScreenElement> ScreenSystem::GetScreenElementByKey(
    const Core::ScreenKey& screenKey) const {
    if (!screenModuleConfig_) return nullptr;
    for (const std::shared_ptr<ScreensBaseConfig>& config : screenModuleConfig_->ScreensConfigs) {
        if (!config) continue;
        if (std::shared_ptr<ScreenElement> element = config->GetScreenElementByKey(screenKey)) {
            return element;
        }
    }
    return nullptr;
}

std::optional<Core::OrderKey> ScreenSystem::FindOrderByKey(const Core::ScreenKey& screenKey) const {
    for (auto order = screenOrders_.rbegin(); order != screenOrders_.rend(); ++order) {
        for (const std::shared_ptr<BaseScreen>& screen : order->screens) {
            if (screen->ScreenKey().Equals(screenKey)) return order->key;
        }
    }
    return std::nullopt;
}

std::shared_ptr<Core::IBaseScreen> ScreenSystem::FindScreenByKey(
    const Core::ScreenKey& screenKey) const {
    for (auto order = screenOrders_.rbegin(); order != screenOrders_.rend(); ++order) {
        for (const std::shared_ptr<BaseScreen>& screen : order->screens) {
            if (screen->ScreenKey().Equals(screenKey)) return screen;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<BaseScreen>> ScreenSystem::ScreensOf(
    const Core::OrderKey& orderKey) const {
    const Order* order = FindOrder(orderKey);
    return order != nullptr ? order->screens : std::vector<std::shared_ptr<BaseScreen>>{};
}

Platform::Node* ScreenSystem::OrderCanvas(const Core::OrderKey& orderKey) const {
    const Order* order = FindOrder(orderKey);
    return order != nullptr ? order->canvas.lock().get() : nullptr;
}

// --- set-up ------------------------------------------------------------------------------------

Platform::Task<> ScreenSystem::Init() {
    if (!screenModuleConfig_ || !screenModuleConfig_->ScreenOrdersConfig) {
        throw std::logic_error("[ScreenSystem] no order config");
    }
    const std::shared_ptr<UI::ScreenOrdersConfig>& config = screenModuleConfig_->ScreenOrdersConfig;
    ordersData_ = config->Orders().value_or(std::vector<OrderElement>{});
    std::shared_ptr<const Platform::Prefab> orderTemplate = config->OrderTemplate();
    const Platform::AssetReference templateAddress = config->OrderTemplateAddress();
    if (!orderTemplate && templateAddress.IsSet()) {
        if (assets_) {
            orderTemplateHandle_ = assets_->LoadAsync<Platform::Prefab>(templateAddress);
            orderTemplate = co_await orderTemplateHandle_.Wait();
        }
        if (!orderTemplate) {
            Platform::Log::Error(kTag + "No order template " + templateAddress.Key() +
                                 "; the orders get bare canvases");
        }
    }
    for (std::size_t i = 0; i < ordersData_.size(); ++i) {
        const OrderElement& element = ordersData_[i];
        if (FindOrder(element.Key) != nullptr) {
            throw std::invalid_argument("[ScreenSystem] two orders have the key " +
                                        element.Key.ToString());
        }
        Platform::InstantiateParams params;
        params.parent = &GetNode();
        params.resolver = objectResolver_;
        std::shared_ptr<Platform::Node> canvasNode;
        if (orderTemplate) {
            canvasNode = Platform::Instantiate(orderTemplate->Root(), params).shared_from_this();
        } else {
            // A bare canvas still orders the screens.
            canvasNode = Platform::Node::Create(element.Title, Platform::TransformKind::Rect);
            canvasNode->AddComponent<Platform::Canvas>();
            canvasNode->SetParent(&GetNode(), false);
        }
        canvasNode->SetName(element.Title);
        if (auto* canvas = canvasNode->GetComponent<Platform::Canvas>()) {
            canvas->SetSortingOrder(static_cast<int>(i));
        }
        screenOrders_.push_back(Order{element.Key, canvasNode, {}});
    }
    if (objectResolver_ != nullptr) {
        if (std::shared_ptr<ILowMemorySignal> signal =
                objectResolver_->ResolveOptional<ILowMemorySignal>()) {
            std::weak_ptr<Platform::Component> weak = weak_from_this();
            lowMemory_ = signal->OnLowMemory().Subscribe([this, weak] {
                if (weak.lock()) ReleaseScreenCache();
            });
        }
    }
    co_return;
}

Platform::Task<> ScreenSystem::CacheOnLoad() {
    if (!screenModuleConfig_) co_return;
    // The configs may change while a frame passes; walk a copy.
    const std::vector<std::shared_ptr<ScreensBaseConfig>> configs =
        screenModuleConfig_->ScreensConfigs;
    for (const std::shared_ptr<ScreensBaseConfig>& config : configs) {
        if (!config) continue;
        for (const std::shared_ptr<ScreenElement>& element : config->Screens()) {
            auto reference = std::dynamic_pointer_cast<ReferenceScreenElement>(element);
            if (!reference || !reference->Reference) continue;
            const bool cached = std::any_of(
                screenCache_.begin(), screenCache_.end(),
                [&](const auto& screen) { return screen->ScreenKey().Equals(element->Key); });
            if (cached || FindScreenByKey(element->Key)) continue;
            Order& order = OrderAt(element->OrderKey);
            std::shared_ptr<BaseScreen> screen =
                Place(Platform::CloneDetached(reference->Reference->Root()), element,
                      order.canvas.lock().get());
            PutInCache(screen);
            co_await Platform::NextFrame();
        }
    }
}

// --- the gate ----------------------------------------------------------------------------------

Platform::Task<Platform::CompletionSource<>> ScreenSystem::CheckCompletion() {
    std::optional<Platform::CompletionSource<>> previous = completionSource_;
    Platform::CompletionSource<> current;
    completionSource_ = current;
    if (previous && !previous->IsCompleted()) {
        co_await previous->GetTask();
        // The previous operation releases the gate just before it ends; going on in the
        // next frame lets its caller see it end before this one runs.
        co_await Platform::NextFrame();
    }
    co_return current;
}

// --- show --------------------------------------------------------------------------------------

Platform::Task<std::shared_ptr<Core::IBaseScreen>> ScreenSystem::ShowScreen(
    Core::ScreenKey screenKey, bool fast, std::shared_ptr<const Core::IScreenParams> screenParams) {
    GateRelease release(co_await CheckCompletion());
    co_return co_await ShowScreenGated(std::move(screenKey), fast, std::move(screenParams));
}

Platform::Task<std::shared_ptr<Core::IBaseScreen>> ScreenSystem::ShowScreenGated(
    Core::ScreenKey screenKey, bool fast, std::shared_ptr<const Core::IScreenParams> params) {
    std::shared_ptr<ScreenElement> element = GetScreenElementByKey(screenKey);
    if (!element) {
        LogNotFound(screenKey);
        co_return nullptr;
    }
    // Checked before anything changes, so a bad config leaves the current screen focused.
    Order* order = FindOrder(element->OrderKey);
    if (order == nullptr) {
        Platform::Log::Error(
            kTag + fmt::format("Очередь {0} не найдена в конфиге! Проверьте свой конфиг очередей!",
                               element->OrderKey.ToString()));
        throw std::out_of_range("[ScreenSystem] no order " + element->OrderKey.ToString());
    }
    const Core::OrderKey orderKey = order->key;

    if (std::shared_ptr<BaseScreen> current = Current()) {
        if (GetOrderIndex(orderKey) >= GetOrderIndex(current->OrderKey())) {
            co_await current->OnFocusLost();
        }
    }

    order = &OrderAt(orderKey);
    std::shared_ptr<BaseScreen> lastInOrder =
        order->screens.empty() ? nullptr : order->screens.back();
    std::shared_ptr<BaseScreen> screen;
    if (lastInOrder && lastInOrder->ScreenKey().Equals(screenKey)) {
        screen = lastInOrder;
    } else if ((screen = GetFromCache(screenKey))) {
    } else if (std::dynamic_pointer_cast<AddressableScreenElement>(element) ||
               std::dynamic_pointer_cast<ReferenceScreenElement>(element)) {
        std::shared_ptr<Platform::Node> canvas = order->canvas.lock();
        Platform::Task<std::shared_ptr<BaseScreen>> create = CreateScreen(element, canvas.get());
        screen = co_await std::move(create);
    } else {
        LogNotFound(screenKey);
        co_return nullptr;
    }

    std::shared_ptr<BaseScreen> toHide;
    if (screen != lastInOrder) {
        toHide = lastInOrder;
        OrderAt(orderKey).screens.push_back(screen);
        UpdateScreenOrders();
    }
    screen->InjectParams(std::move(params));
    co_await screen->Prepare();
    co_await ShowAndHideScreen(toHide, screen, fast);
    if (Current() == screen) co_await screen->OnFocused();
    onScreenChanged_.OnNext(screen);
    co_return screen;
}

Platform::Task<std::shared_ptr<BaseScreen>> ScreenSystem::CreateScreen(
    std::shared_ptr<ScreenElement> element, Platform::Node* canvas) {
    if (auto reference = std::dynamic_pointer_cast<ReferenceScreenElement>(element)) {
        if (!reference->Reference) {
            throw std::runtime_error("[ScreenSystem] screen " + element->Title +
                                     " has no template");
        }
        co_return Place(Platform::CloneDetached(reference->Reference->Root()), element, canvas);
    }
    auto addressable = std::dynamic_pointer_cast<AddressableScreenElement>(element);
    if (!assets_) {
        throw std::runtime_error("[ScreenSystem] no asset manager to load screen " +
                                 element->Title);
    }
    std::weak_ptr<Platform::Node> parent =
        canvas != nullptr ? canvas->weak_from_this() : std::weak_ptr<Platform::Node>();
    std::shared_ptr<BaseScreen> placed;
    // Named, not made inside the co_await operand: g++ 12 destroys such temporaries twice.
    std::function<Platform::Node*(const std::shared_ptr<Platform::Prefab>&)> create =
        [this, parent, element, &placed](const std::shared_ptr<Platform::Prefab>& prefab) {
            std::shared_ptr<Platform::Node> canvasNode = parent.lock();
            if (!canvasNode || canvasNode->IsDestroyed()) {
                return static_cast<Platform::Node*>(nullptr);
            }
            placed = Place(Platform::CloneDetached(prefab->Root()), element, canvasNode.get());
            return &placed->GetNode();
        };
    // The view dies with the tree or by ReleaseInstance below, never through the handle.
    std::function<void(Platform::Node*)> destroy = [](Platform::Node* /*node*/) {};
    std::string key = addressable->Reference.Key();
    Platform::Task<Platform::Node*> load =
        assets_->InstantiateAsync<Platform::Prefab, Platform::Node>(
            std::move(key), std::move(create), std::move(destroy));
    Platform::Node* instance = co_await std::move(load);
    if (instance == nullptr || !placed) {
        throw std::runtime_error("[ScreenSystem] screen " + element->Title +
                                 " could not be loaded");
    }
    co_return placed;
}

std::shared_ptr<BaseScreen> ScreenSystem::Place(std::shared_ptr<Platform::Node> view,
                                                const std::shared_ptr<ScreenElement>& element,
                                                Platform::Node* canvas) {
    BaseScreen* screen = view->GetComponent<BaseScreen>();
    if (screen == nullptr) {
        throw std::runtime_error("[ScreenSystem] the view of screen " + element->Title +
                                 " has no BaseScreen");
    }
    if (canvas == nullptr) {
        throw std::runtime_error("[ScreenSystem] the order of screen " + element->Title +
                                 " has no canvas");
    }
    // Injected before the view wakes and before its first creation step.
    if (objectResolver_ != nullptr) screen->InjectView(*objectResolver_, canvas);
    view->SetParent(canvas, false);
    screen->OnAfterInstantiate(element);
    return screen->SharedScreen();
}

Platform::Task<> ScreenSystem::ShowAndHideScreen(std::shared_ptr<BaseScreen> hide,
                                                 std::shared_ptr<BaseScreen> show, bool fast) {
    std::vector<Platform::Task<>> tasks;
    if (hide) tasks.push_back(hide->Hide(fast));
    if (show) tasks.push_back(show->Show(fast));
    if (!tasks.empty()) co_await Platform::WhenAll(std::move(tasks));
}

// --- close -------------------------------------------------------------------------------------

Platform::Task<> ScreenSystem::CloseScreen(Core::ScreenKey screenKey, bool fast) {
    std::shared_ptr<Core::IBaseScreen> screen = FindScreenByKey(screenKey);
    if (!screen || !screen->IsShowed()) co_return;
    co_await CloseScreen(std::move(screen), fast);
}

Platform::Task<> ScreenSystem::CloseScreen(std::shared_ptr<Core::IBaseScreen> screen, bool fast) {
    GateRelease release(co_await CheckCompletion());
    std::shared_ptr<BaseScreen> target = std::dynamic_pointer_cast<BaseScreen>(std::move(screen));
    Platform::Task<> close = CloseScreenGated(std::move(target), fast);
    co_await std::move(close);
}

Platform::Task<> ScreenSystem::CloseScreenGated(std::shared_ptr<BaseScreen> screen, bool fast) {
    if (!screen || !screen->IsShowed()) co_return;
    const bool wasCurrent = Current() == screen;
    co_await screen->OnFocusLost();

    std::optional<Core::OrderKey> orderKey = FindOrderByKey(screen->ScreenKey());
    for (Order& order : screenOrders_) {
        auto found = std::find(order.screens.begin(), order.screens.end(), screen);
        if (found != order.screens.end()) {
            orderKey = order.key;
            order.screens.erase(found);
            break;
        }
    }
    std::shared_ptr<BaseScreen> next = Current();
    if (wasCurrent && next) {
        const std::optional<Core::OrderKey> nextOrder = FindOrderByKey(next->ScreenKey());
        if (nextOrder && orderKey && nextOrder->Equals(*orderKey)) {
            co_await next->Prepare();
            co_await ShowAndHideScreen(screen, next, fast);
        } else {
            co_await screen->Hide(fast);
        }
        co_await next->OnFocused();
        PutInCache(screen);
        UpdateScreenOrders();
        onScreenChanged_.OnNext(next);
        co_return;
    }
    co_await screen->Hide(fast);
    PutInCache(screen);
    UpdateScreenOrders();
}

Platform::Task<> ScreenSystem::CloseAllScreens(std::vector<Core::OrderKey> orderKeys, bool fast) {
    GateRelease release(co_await CheckCompletion());
    co_await CloseAllGated(std::move(orderKeys), fast, true);
}

Platform::Task<> ScreenSystem::CloseAllScreens(bool fast) {
    GateRelease release(co_await CheckCompletion());
    std::vector<Core::OrderKey> keys;
    for (auto order = screenOrders_.rbegin(); order != screenOrders_.rend(); ++order) {
        keys.push_back(order->key);
    }
    co_await CloseAllGated(std::move(keys), fast, false);
}

Platform::Task<> ScreenSystem::CloseAllGated(std::vector<Core::OrderKey> orderKeys, bool fast,
                                             bool focusNext) {
    const std::shared_ptr<BaseScreen> current = Current();
    for (const Core::OrderKey& key : orderKeys) {
        OrderAt(key);  // a key without an order fails here, before its screens change
        while (true) {
            Order& order = OrderAt(key);
            if (order.screens.empty()) break;
            std::shared_ptr<BaseScreen> screen = order.screens.back();
            co_await screen->Hide(fast);
            if (screen == current) co_await screen->OnFocusLost();
            PutInCache(screen);
            std::vector<std::shared_ptr<BaseScreen>>& screens = OrderAt(key).screens;
            auto found = std::find(screens.begin(), screens.end(), screen);
            if (found != screens.end()) screens.erase(found);
        }
    }
    UpdateScreenOrders();
    if (focusNext) {
        std::shared_ptr<BaseScreen> now = Current();
        if (now && now != current) Platform::Forget(now->OnFocused());
    }
    onScreenChanged_.OnNext(nullptr);
}

// --- cache -------------------------------------------------------------------------------------

void ScreenSystem::PutInCache(const std::shared_ptr<BaseScreen>& screen) {
    screenCache_.push_back(screen);
    screen->GetNode().SetActive(false);
}

std::shared_ptr<BaseScreen> ScreenSystem::GetFromCache(const Core::ScreenKey& key) {
    auto found = std::find_if(screenCache_.begin(), screenCache_.end(), [&](const auto& screen) {
        return screen->ScreenKey().Equals(key) && !screen->GetNode().IsDestroyed();
    });
    if (found == screenCache_.end()) return nullptr;
    std::shared_ptr<BaseScreen> screen = *found;
    screenCache_.erase(found);
    screen->GetNode().SetActive(true);
    return screen;
}

bool ScreenSystem::IsAddressable(const BaseScreen& screen) const {
    return std::dynamic_pointer_cast<AddressableScreenElement>(
               GetScreenElementByKey(screen.ScreenKey())) != nullptr;
}

void ScreenSystem::ReleaseInstance(BaseScreen& screen) {
    Platform::Node& node = screen.GetNode();
    if (assets_) assets_->ReleaseInstance(&node);
    Platform::Destroy(node);
}

void ScreenSystem::ReleaseScreenCache() {
    std::vector<std::shared_ptr<BaseScreen>> released;
    for (const std::shared_ptr<BaseScreen>& screen : screenCache_) {
        if (IsAddressable(*screen)) released.push_back(screen);
    }
    for (const std::shared_ptr<BaseScreen>& screen : released) {
        screenCache_.erase(std::find(screenCache_.begin(), screenCache_.end(), screen));
        ReleaseInstance(*screen);
    }
}

void ScreenSystem::UpdateScreenOrders() {
    for (Order& order : screenOrders_) {
        for (std::size_t i = 0; i < order.screens.size(); ++i) {
            order.screens[i]->GetNode().SetSiblingIndex(static_cast<int>(i));
        }
    }
}

void ScreenSystem::OnDestroy() {
    lowMemory_.Dispose();
    orderTemplateHandle_.Release();
    if (!assets_) return;
    for (Order& order : screenOrders_) {
        for (const std::shared_ptr<BaseScreen>& screen : order.screens) {
            if (IsAddressable(*screen)) assets_->ReleaseInstance(&screen->GetNode());
        }
    }
    for (const std::shared_ptr<BaseScreen>& screen : screenCache_) {
        if (IsAddressable(*screen)) assets_->ReleaseInstance(&screen->GetNode());
    }
}

}  // namespace ZazeZode::UI
