#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/contracts/RuntimeClassName.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IReinitable.h"
#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/economy/IEconomyEntity.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IReward.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/player/IPlayerState.h"
#include "core/contracts/screens/IScreenBehavior.h"
#include "platform/async/CompletionSource.h"
#include "platform/reactive/Subject.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace ZazeZode::Core;
using namespace ZazeZode::Adapters::Modules::Economy;
using Result = ZazeZode::Common::Utils::AsyncResult<>;

class PlainManager : public IManager, public IReinitable {};

template <class T>
T Finished(Platform::Task<T>& task) {
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
}

TEST(ManagerRolesTest, DefaultsSucceedAtOnce) {
    PlainManager manager;
    for (auto step : {&IManager::Init, &IManager::PostInit}) {
        Platform::Task<Result> task = (manager.*step)();
        EXPECT_TRUE(Finished(task).Success());
    }
    for (auto step : {&IReinitable::RetryInit, &IReinitable::RetryPostInit}) {
        Platform::Task<Result> task = (manager.*step)();
        EXPECT_TRUE(Finished(task).Success());
    }
}

class Coins final : public IPrice, public IReward {
public:
    bool IsIdentityEquals(const std::shared_ptr<IEconomyEntity>& other) const override {
        return dynamic_cast<const Coins*>(other.get()) != nullptr;
    }
    bool TryToCombine(const std::shared_ptr<IEconomyEntity>&) override { return false; }
};

TEST(EconomyEntityTest, ToStringIsTheClassNameWithoutNamespace) {
    auto coins = std::make_shared<Coins>();
    const IEconomyEntity& entity = *coins;
    EXPECT_EQ(entity.ToString(), "Coins");
    EXPECT_TRUE(coins->IsIdentityEquals(coins));
}

TEST(RuntimeClassNameTest, StripsNamespacesAndTemplateArguments) {
    EXPECT_EQ(StripNamespaces("ZazeZode::Core::ChronometerManager"), "ChronometerManager");
    EXPECT_EQ(StripNamespaces("ZazeZode.Core.ChronometerState"), "ChronometerState");
    EXPECT_EQ(StripNamespaces("A::Box<B::C>"), "Box");
    EXPECT_EQ(StripNamespaces("Plain"), "Plain");
}

class RecordingAudio final : public IAudioSystem {
public:
    std::vector<std::string> played;
    Platform::CompletionSource<> finish;

    Platform::Task<> Init() override { co_return; }
    std::shared_ptr<Platform::AudioGroup> GetGroup(AudioChannel) override { return nullptr; }
    Platform::Task<> PlayAsync(AudioKey key, float volumeScale, float pitch) override {
        played.push_back(key.ToString() + " " + std::to_string(volumeScale) + " " +
                         std::to_string(pitch));
        co_await finish.GetTask();
    }
    int PlayLoop(AudioKey, float, float) override { return -1; }
    void StopLoop(int, float, float) override {}
    void SetLoopPitch(int, float) override {}
    std::optional<float> GetLoopPitch(int) const override { return std::nullopt; }
};

class AudioDefaultsTest : public TestSupport::LoopTest {};

TEST_F(AudioDefaultsTest, PlayStartsPlayAsyncWithoutWaiting) {
    RecordingAudio audio;
    audio.Play(AudioKey("click"), 0.5F);
    EXPECT_EQ(audio.played, (std::vector<std::string>{"click 0.500000 1.000000"}));
    audio.finish.TrySetResult();
}

class Behaviour final : public IScreenBehavior {
public:
    Platform::Task<> Init() override { co_return; }
};

class Profile final : public IPlayerState {};

TEST(OptionalRoleDefaultsTest, ScreenBehaviourAndPlayerState) {
    Behaviour behaviour;
    behaviour.PostInit();  // does nothing
    Profile profile;
    EXPECT_FALSE(profile.TrySave());
}

class Localization final : public ILocalizationManager {
public:
    Platform::Observable<std::string> OnChangeLanguage() const override {
        return changed_.AsObservable();
    }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en"}; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    bool HasTranslation(const std::string&) const override { return true; }
    std::optional<std::string> Get(const std::string& key, TermModification modification,
                                   const std::optional<std::string>& language,
                                   const std::vector<std::string>& parameters) const override {
        return key + "/" + std::to_string(static_cast<int>(modification)) + "/" +
               language.value_or("-") + "/" + std::to_string(parameters.size());
    }
    void SetLanguage(const std::string&) override {}

private:
    Platform::Subject<std::string> changed_;
};

TEST(LocalizationContractTest, TheShortGetForwardsWithDefaults) {
    Localization localization;
    const ILocalizationManager& manager = localization;
    EXPECT_EQ(manager.Get("TERM"), "TERM/0/-/0");
    EXPECT_EQ(manager.Get("TERM", TermModification::ToUpper), "TERM/1/-/0");
}

}  // namespace
