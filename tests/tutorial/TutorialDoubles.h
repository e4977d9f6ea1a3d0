#pragma once
// Stand-ins for the tutorial suites: screens as plain components on nodes, a screen system
// that the test drives by hand and that writes every show and close into a journal, and
// steps and conditions scripted by the test.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/economy/IPricesManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Node.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace TutorialTests {

using ZazeZode::Common::Utils::AsyncResult;
namespace Core = ZazeZode::Core;
namespace Tutorial = ZazeZode::Modules::Tutorial;
namespace Eco = ZazeZode::Adapters::Modules::Economy;

// A screen that is shown or not as the test (or the fake system) says.
class FakeScreen : public Platform::Component, public Core::IBaseScreen {
public:
    Core::ScreenKey key;
    Core::OrderKey order;
    bool showed = false;
    std::shared_ptr<const Core::IScreenParams> params;

    Core::ScreenKey ScreenKey() const override { return key; }
    Core::OrderKey OrderKey() const override { return order; }
    bool IsShowed() const override { return showed; }
    void InjectParams(std::shared_ptr<const Core::IScreenParams> value) override {
        params = std::move(value);
    }
    Platform::Task<> Prepare() override { co_return; }
    Platform::Task<> Show(bool) override { co_return; }
    Platform::Task<> Hide(bool) override { co_return; }
    Platform::Task<> OnFocused() override { co_return; }
    Platform::Task<> OnFocusLost() override { co_return; }
};

// Screens by key on their own nodes; ShowScreen makes a known screen current and shown at
// once (unless showLater), CloseScreen hides it. Unknown keys cannot be shown.
class FakeScreenSystem final : public Core::IScreenSystem {
public:
    std::vector<std::string> journal;
    bool showLater = false;
    // What IsProcessing answers: a show or close under way.
    bool processing = false;

    // A screen of that key on a new node named after it; tests add components to the node.
    FakeScreen& AddScreen(const std::string& key) {
        std::shared_ptr<Platform::Node> node = Platform::Node::Create(key);
        FakeScreen& screen = node->AddComponent<FakeScreen>();
        screen.key = Core::ScreenKey(key);
        screen.order = Core::OrderKey("order");
        nodes_.push_back(node);
        screens_[key] = std::static_pointer_cast<FakeScreen>(screen.shared_from_this());
        return screen;
    }
    Platform::Node& NodeOf(const std::string& key) { return screens_.at(key)->GetNode(); }

    // Makes the screen current (null: none) and announces it.
    void SetCurrent(std::shared_ptr<Core::IBaseScreen> screen) {
        current_ = std::move(screen);
        changed_.OnNext(current_);
    }
    void SetCurrent(const std::string& key, bool showed) {
        screens_.at(key)->showed = showed;
        SetCurrent(screens_.at(key));
    }

    Platform::Observable<std::shared_ptr<Core::IBaseScreen>> OnScreenChanged() const override {
        return changed_.AsObservable();
    }
    std::shared_ptr<Core::IBaseScreen> CurrentScreen() const override { return current_; }
    bool IsProcessing() const override { return processing; }
    Platform::Task<> Init() override { co_return; }
    Platform::Task<> CacheOnLoad() override { co_return; }

    Platform::Task<std::shared_ptr<Core::IBaseScreen>> ShowScreen(
        Core::ScreenKey screenKey, bool fast,
        std::shared_ptr<const Core::IScreenParams> screenParams) override {
        journal.push_back("show " + screenKey.ToString() + (fast ? " fast" : ""));
        auto found = screens_.find(screenKey.ToString());
        if (found == screens_.end()) co_return nullptr;
        found->second->InjectParams(std::move(screenParams));
        found->second->showed = !showLater;
        SetCurrent(found->second);
        co_return found->second;
    }
    Platform::Task<> CloseScreen(Core::ScreenKey screenKey, bool fast) override {
        journal.push_back("close " + screenKey.ToString() + (fast ? " fast" : ""));
        auto found = screens_.find(screenKey.ToString());
        if (found != screens_.end()) found->second->showed = false;
        co_return;
    }
    Platform::Task<> CloseScreen(std::shared_ptr<Core::IBaseScreen> screen, bool fast) override {
        co_await CloseScreen(screen->ScreenKey(), fast);
    }
    Platform::Task<> CloseAllScreens(std::vector<Core::OrderKey>, bool) override { co_return; }
    Platform::Task<> CloseAllScreens(bool) override { co_return; }
    std::optional<Core::OrderKey> FindOrderByKey(const Core::ScreenKey& screenKey) const override {
        if (!screens_.contains(screenKey.ToString())) return std::nullopt;
        return Core::OrderKey("order");
    }
    std::shared_ptr<Core::IBaseScreen> FindScreenByKey(
        const Core::ScreenKey& screenKey) const override {
        auto found = screens_.find(screenKey.ToString());
        return found == screens_.end() ? nullptr : found->second;
    }

private:
    Platform::Subject<std::shared_ptr<Core::IBaseScreen>> changed_;
    std::shared_ptr<Core::IBaseScreen> current_;
    std::map<std::string, std::shared_ptr<FakeScreen>> screens_;
    std::vector<std::shared_ptr<Platform::Node>> nodes_;
};

// A step whose behaviour the script gives by its title.
class ScriptedStepData : public Tutorial::BaseTutorialTaskData {
    BUNKER_TYPE("TutorialTests", ScriptedStepData, "TutorialTests")
};

// What each scripted step does, by title: ends at once unless the test holds it open,
// makes it fail or throw. Every run and replay is written into the journal.
struct StepScript {
    enum class Kind { Succeed, Fail, Throw, Hold };

    std::map<std::string, Kind> kinds;
    std::map<std::string, Platform::CompletionSource<AsyncResult<>>> held;
    std::vector<std::string> journal;

    void Release(const std::string& title) { held.at(title).TrySetResult(AsyncResult<>()); }
};

class ScriptedStep final : public Tutorial::BaseTutorialTask<ScriptedStepData> {
    BUNKER_TYPE("TutorialTests", ScriptedStep, "TutorialTests")

public:
    int injections = 0;

    void Inject(Platform::IObjectResolver& resolver) override {
        ++injections;
        script_ = resolver.Resolve<StepScript>();
    }

protected:
    Platform::Task<Result> Execute(std::shared_ptr<const ScriptedStepData> data) override {
        return Run("run " + data->Title, data->Title);
    }
    Platform::Task<Result> SkipExecute(std::shared_ptr<const ScriptedStepData> data) override {
        return Run("replay " + data->Title, data->Title);
    }

private:
    Platform::Task<Result> Run(std::string line, std::string title) {
        std::shared_ptr<StepScript> script = script_;
        script->journal.push_back(std::move(line));
        switch (script->kinds[title]) {
            case StepScript::Kind::Succeed:
                co_return Result();
            case StepScript::Kind::Fail:
                co_return Result::Failure(5, "the step " + title + " refused");
            case StepScript::Kind::Throw:
                throw std::runtime_error("the step " + title + " exploded");
            case StepScript::Kind::Hold:
                break;
        }
        co_return co_await script->held[title].GetTask();
    }

    std::shared_ptr<StepScript> script_;
};

// Holds while every one of its flags is raised.
class FlagConditionData : public Tutorial::BaseTutorialConditionData {
    BUNKER_TYPE("TutorialTests", FlagConditionData, "TutorialTests")

public:
    std::string Flag;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialConditionData::VisitFields(fields);
        fields("Flag", Flag);
    }
};

struct Flags {
    std::set<std::string> raised;
};

class FlagCondition final : public Tutorial::BaseTutorialCondition<FlagConditionData> {
    BUNKER_TYPE("TutorialTests", FlagCondition, "TutorialTests")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        flags_ = resolver.Resolve<Flags>();
    }

protected:
    bool CheckCondition(const FlagConditionData& data) const override {
        return flags_->raised.contains(data.Flag);
    }

private:
    std::shared_ptr<const Flags> flags_;
};

// A record that no class serves.
class OrphanConditionData : public Tutorial::BaseTutorialConditionData {
    BUNKER_TYPE("TutorialTests", OrphanConditionData, "TutorialTests")
};
class OrphanStepData : public Tutorial::BaseTutorialTaskData {
    BUNKER_TYPE("TutorialTests", OrphanStepData, "TutorialTests")
};

// A price and a reward of so many gems ("TutorialTests.Gems, TutorialTests" once registered).
class Gems final : public Eco::IPrice, public Eco::IReward {
    BUNKER_TYPE("TutorialTests", Gems, "TutorialTests")

public:
    Gems() = default;
    explicit Gems(int amount) : Amount(amount) {}

    int Amount = 0;

    bool IsIdentityEquals(const std::shared_ptr<Eco::IEconomyEntity>&) const override {
        return false;
    }
    bool TryToCombine(const std::shared_ptr<Eco::IEconomyEntity>&) override { return false; }
    void VisitFields(Platform::JsonFields& fields) { fields("Amount", Amount); }
};

// Prices of gems are payable from its stock; grants are written down and, with holdGrants,
// stay open until the test ends them.
class Purse final : public Eco::IPricesManager, public Eco::IRewardsManager {
public:
    int gems = 0;
    std::vector<int> granted;
    bool holdGrants = false;
    Platform::CompletionSource<std::shared_ptr<Eco::ITakeResult>> grant;

    bool CheckCanPayPrice(const std::shared_ptr<Eco::IPrice>& price) const override {
        return CheckCanPayPrices({price});
    }
    bool CheckCanPayPrices(const std::vector<std::shared_ptr<Eco::IPrice>>& prices) const override {
        int total = 0;
        for (const auto& price : prices)
            total += price ? dynamic_cast<const Gems&>(*price).Amount : 0;
        return total <= gems;
    }
    Platform::Task<bool> PayPrice(std::shared_ptr<Eco::IPrice>, std::string) override {
        co_return false;
    }
    Platform::Task<bool> PayPrices(std::vector<std::shared_ptr<Eco::IPrice>>,
                                   std::string) override {
        co_return false;
    }
    std::shared_ptr<Eco::IPrice> CachePrice(std::shared_ptr<Eco::IPrice> price) override {
        return price;
    }
    Platform::Observable<Eco::TakeResultList> OnTakeRewards() const override { return {}; }
    bool CheckCanTakeReward(const std::shared_ptr<Eco::IReward>&) const override { return true; }
    double CalculateReward(const std::shared_ptr<Eco::IReward>&) const override { return 0; }
    Platform::Task<std::shared_ptr<Eco::ITakeResult>> TakeReward(
        std::shared_ptr<Eco::IReward> reward, Eco::TakeParamsList) override {
        granted.push_back(dynamic_cast<const Gems&>(*reward).Amount);
        if (!holdGrants) co_return nullptr;
        co_return co_await grant.GetTask();
    }
    Platform::Task<Eco::TakeResultList> TakeRewards(std::vector<std::shared_ptr<Eco::IReward>>,
                                                    Eco::TakeParamsList) override {
        co_return Eco::TakeResultList{};
    }
    std::shared_ptr<Eco::IReward> CacheReward(std::shared_ptr<Eco::IReward> reward) override {
        return reward;
    }
};

}  // namespace TutorialTests
