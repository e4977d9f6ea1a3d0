#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenParams.h"
#include "core/keys/OrderKey.h"
#include "core/keys/ScreenKey.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Core {

// Opens and closes screens by key, in ordered layers; its shows and closes run one at a
// time. Keys and records are taken by value: the operations are coroutines.
class IScreenSystem {
public:
    virtual ~IScreenSystem() = default;

    // The screen that became current; null after closing all screens.
    virtual Platform::Observable<std::shared_ptr<IBaseScreen>> OnScreenChanged() const = 0;
    virtual std::shared_ptr<IBaseScreen> CurrentScreen() const = 0;
    virtual bool IsProcessing() const = 0;

    virtual Platform::Task<> Init() = 0;
    virtual Platform::Task<> CacheOnLoad() = 0;

    // Null when the key cannot be shown.
    virtual Platform::Task<std::shared_ptr<IBaseScreen>> ShowScreen(
        Core::ScreenKey screenKey, bool fast = false,
        std::shared_ptr<const IScreenParams> screenParams = nullptr) = 0;
    virtual Platform::Task<> CloseScreen(Core::ScreenKey screenKey, bool fast = false) = 0;
    virtual Platform::Task<> CloseScreen(std::shared_ptr<IBaseScreen> screen,
                                         bool fast = false) = 0;
    virtual Platform::Task<> CloseAllScreens(std::vector<Core::OrderKey> orderKeys,
                                             bool fast = false) = 0;
    virtual Platform::Task<> CloseAllScreens(bool fast = false) = 0;

    virtual std::optional<Core::OrderKey> FindOrderByKey(
        const Core::ScreenKey& screenKey) const = 0;
    virtual std::shared_ptr<IBaseScreen> FindScreenByKey(
        const Core::ScreenKey& screenKey) const = 0;
};

}  // namespace ZazeZode::Core
