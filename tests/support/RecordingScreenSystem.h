#pragma once
// A screen system that only records what it is asked to show, in order, and shows nothing.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/contracts/screens/IScreenSystem.h"
#include "platform/reactive/Subject.h"

namespace TestSupport {

class RecordingScreenSystem final : public ZazeZode::Core::IScreenSystem {
public:
    struct Shown {
        ZazeZode::Core::ScreenKey key;
        bool fast = false;
        std::shared_ptr<const ZazeZode::Core::IScreenParams> params;
    };

    std::vector<Shown> shown;
    // The screens asked to close by themselves, in order, with the fast flag of each.
    std::vector<std::pair<std::shared_ptr<ZazeZode::Core::IBaseScreen>, bool>> closed;

    // The records of the shows of that key, as their class; a record of another class is
    // a null entry.
    template <class Params>
    std::vector<std::shared_ptr<const Params>> ParamsOf(
        const ZazeZode::Core::ScreenKey& key) const {
        std::vector<std::shared_ptr<const Params>> records;
        for (const Shown& show : shown) {
            if (show.key.Equals(key)) {
                records.push_back(std::dynamic_pointer_cast<const Params>(show.params));
            }
        }
        return records;
    }

    Platform::Observable<std::shared_ptr<ZazeZode::Core::IBaseScreen>> OnScreenChanged()
        const override {
        return changed_.AsObservable();
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> CurrentScreen() const override { return nullptr; }
    bool IsProcessing() const override { return false; }
    Platform::Task<> Init() override { co_return; }
    Platform::Task<> CacheOnLoad() override { co_return; }
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> ShowScreen(
        ZazeZode::Core::ScreenKey key, bool fast,
        std::shared_ptr<const ZazeZode::Core::IScreenParams> params) override {
        shown.push_back({std::move(key), fast, std::move(params)});
        co_return nullptr;
    }
    Platform::Task<> CloseScreen(ZazeZode::Core::ScreenKey, bool) override { co_return; }
    Platform::Task<> CloseScreen(std::shared_ptr<ZazeZode::Core::IBaseScreen> screen,
                                 bool fast) override {
        closed.emplace_back(std::move(screen), fast);
        co_return;
    }
    Platform::Task<> CloseAllScreens(std::vector<ZazeZode::Core::OrderKey>, bool) override {
        co_return;
    }
    Platform::Task<> CloseAllScreens(bool) override { co_return; }
    std::optional<ZazeZode::Core::OrderKey> FindOrderByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return std::nullopt;
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> FindScreenByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return nullptr;
    }

private:
    Platform::Subject<std::shared_ptr<ZazeZode::Core::IBaseScreen>> changed_;
};

}  // namespace TestSupport
