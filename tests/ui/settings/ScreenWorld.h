/*
 * Gives the settings tests a base class that opens one screen at a time and advances its frames.
 * The first Open builds the container from the doubles. Each Open then loads a prefab,
 * instantiates it with the container as resolver and takes the screen through set-up, parameters,
 * Prepare and Show. Services have to be added through moreServices_ before the first Open, since
 * the container is not built again. Run and Seconds advance the scene and its tweens in steps of
 * 1/32 second, and the destructor destroys the views before it disposes of the container.
 */
#pragma once
// The settings module's screens from their shipped prefabs in a live scene, injected from a
// container of small doubles: the texts of two or three languages, the settings manager over
// a fresh state, the support defaults, a URL opener that records what it was asked to open,
// the device facts and, when a test sets one, the backend's player.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/device/EmailUtils.h"
#include "common/device/NativeUtils.h"
#include "core/contracts/gameserver/IGameServerManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/device/SdlUrlOpener.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/reactive/Subject.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/SceneFrames.h"
#include "tests/support/ServiceDoubles.h"
#include "tests/support/Support.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenElement.h"
#include "ui/screens/ScreensRegistration.h"
#include "ui/settings/CoreDefaultsConfig.h"
#include "ui/settings/SettingsManager.h"
#include "ui/settings/SettingsRegistration.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace SettingsTests {

// The fields are public so that a test can change the languages or read the calls directly. Every
// text lookup goes by the term first and then by the current language.
class FakeLocalization final : public ZazeZode::Core::ILocalizationManager {
public:
    std::vector<std::string> languages{"en", "ru"};
    std::string current = "en";
    // Texts exist under "en" and "ru" only. After a switch to "de" or "fr" every lookup comes back
    // empty, and a test that needs texts there has to add them.
    std::map<std::string, std::map<std::string, std::string>> terms{
        {"LANGUAGE_EN", {{"en", "English"}, {"ru", "English"}}},
        {"LANGUAGE_RU", {{"en", "Русский"}, {"ru", "Русский"}}},
        {"LANGUAGE_DE", {{"en", "Deutsch"}, {"ru", "Deutsch"}}},
        {"LANGUAGE_FR", {{"en", "Français"}, {"ru", "Français"}}},
        {"SETTINGS_VERSION", {{"en", "Version {0} ({1})"}, {"ru", "Версия {0} ({1})"}}},
        {"SETTINGS_MUSIC", {{"en", "Music"}, {"ru", "Музыка"}}},
        {"PLAYER_DEFAULT_NICK", {{"en", "Player"}, {"ru", "Игрок"}}},
    };
    std::vector<std::string> setCalls;

    Platform::Observable<std::string> OnChangeLanguage() const override {
        return changes_.AsObservable();
    }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return languages; }
    std::string CurrentLanguageCode() const override { return current; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    bool HasTranslation(const std::string& key) const override { return Find(key).has_value(); }
    using ZazeZode::Core::ILocalizationManager::Get;
    // The using line above keeps the base class's other Get overloads visible, which this override
    // would otherwise hide. The modification and the last two arguments are ignored, so the stored
    // text comes back as it is, with {0} and {1} still in it.
    std::optional<std::string> Get(const std::string& key, ZazeZode::Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>&) const override {
        return Find(key);
    }
    void SetLanguage(const std::string& code) override {
        setCalls.push_back(code);
        // The language is changed before the event goes out, so a handler that asks for the code
        // or a text already gets the new one.
        current = code;
        changes_.OnNext(code);
    }

private:
    // Gives nothing both for an unknown term and for a known term without a text in the current
    // language; callers cannot tell the two apart.
    std::optional<std::string> Find(const std::string& key) const {
        const auto term = terms.find(key);
        if (term == terms.end()) return std::nullopt;
        const auto text = term->second.find(current);
        if (text == term->second.end()) return std::nullopt;
        return text->second;
    }
    Platform::Subject<std::string> changes_;
};

// Only addresses that pass the check are recorded. A refused one returns false and leaves the list
// as it was.
class RecordingOpener final : public Platform::IUrlOpener {
public:
    std::vector<std::string> opened;
    bool OpenUrl(const std::string& url) override {
        // As the desktop's opener does, with its launcher replaced.
        if (!Platform::SdlUrlOpener::IsAllowed(url)) return false;
        opened.push_back(url);
        return true;
    }
};

// Fixed facts, so that texts built from them do not depend on the machine that runs the tests.
class FixedDevice final : public Platform::IDeviceInfo {
public:
    FixedDevice() {
        facts_.AppVersion = "1.2.3";
        facts_.BundleVersionCode = 45;
        facts_.OperatingSystem = "Linux";
        facts_.DeviceModel = "Desk";
    }
    const Platform::DeviceFacts& Facts() const override { return facts_; }
    std::optional<Platform::DisplayFrame> VisibleDisplayFrame() const override {
        return std::nullopt;
    }

private:
    Platform::DeviceFacts facts_;
};

// A backend profile with only a nick and an id.
inline std::shared_ptr<TestSupport::LocalPlayerStub> Player(std::string nick, std::string id) {
    auto player = std::make_shared<TestSupport::LocalPlayerStub>();
    player->nick = std::move(nick);
    player->playerId = std::move(id);
    return player;
}

// The player stays null until a test sets one. Both calls finish without waiting and leave the
// player untouched, and the list of players is always empty.
class FakeGameServer final : public ZazeZode::Core::IGameServerManager {
public:
    std::shared_ptr<ZazeZode::Core::ILocalPlayerInfo> player;
    std::shared_ptr<ZazeZode::Core::ILocalPlayerInfo> LocalPlayer() const override {
        return player;
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> UpdatePlayerAsync() override {
        co_return ZazeZode::Common::Utils::AsyncResult<>();
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<Players>> GetPlayersAsync(
        std::vector<std::string>) override {
        co_return ZazeZode::Common::Utils::AsyncResult<Players>(Players{}, std::nullopt, "");
    }
};

class ScreenWorld : public TestSupport::LoopTest {
protected:
    ScreenWorld() {
        // The registry has to know the component types before a prefab is loaded, because LoadFile
        // uses it to build the nodes. The three modules register into a collecting registry first,
        // which then passes its components on.
        Platform::RegisterCanvasComponents(registry_);
        Platform::RegisterLayoutComponents(registry_);
        ZazeZode::Core::Registry settingsParts;
        ZazeZode::UI::WidgetsRegistration::Register(settingsParts);
        ZazeZode::UI::ScreensRegistration::Register(settingsParts);
        ZazeZode::Modules::Settings::SettingsRegistration::Register(settingsParts);
        settingsParts.RegisterComponents(registry_);
        scene_ = &scenes_.CreateScene("Screens");
        defaults_->CheckConfig();
    }
    ~ScreenWorld() override {
        // The views go first because their components were injected from the container. A test
        // that never opened a screen has no container to dispose of.
        for (const std::shared_ptr<Platform::Node>& view : views_) Platform::Destroy(*view);
        if (container_) container_->Dispose();
    }

    // A shown screen of the prefab's root type, after its one-time set-up.
    template <class Screen>
    Screen& Open(const std::string& prefab,
                 std::shared_ptr<const ZazeZode::Core::IScreenParams> params = nullptr) {
        // Built on the first Open and not in the constructor, which leaves the test time to change
        // the doubles and set moreServices_.
        if (!container_) Build();
        // The name is given without folder or ending: "LanguageScreen" loads
        // content/prefabs/screens/LanguageScreen.json from the source tree.
        const std::shared_ptr<Platform::Prefab> loaded = Platform::Prefab::LoadFile(
            TestSupport::SourcePath("content") / "prefabs" / "screens" / (prefab + ".json"),
            registry_);
        Platform::InstantiateParams where;
        where.scene = scene_;
        where.resolver = container_.get();
        Platform::Node& view = scenes_.Instantiate(loaded->Root(), where);
        // Holding the node keeps it alive for the destructor, and with it the screen whose
        // reference is returned.
        views_.push_back(view.shared_from_this());
        Screen& screen = *view.GetComponent<Screen>();
        screen.OnAfterInstantiate(std::make_shared<ZazeZode::UI::ScreenElement>());
        // The parameters go in before Prepare, as in the screen system, so that the preparation
        // can use them. Without params a null is injected.
        screen.InjectParams(std::move(params));
        Run(screen.Prepare());
        Run(screen.Show(true));
        // Sixteen more frames, so that whatever the show started has time to settle before the
        // test looks.
        Seconds(0.5);
        return screen;
    }
    // Frames of the scene and its tweens until the task is over.
    void Run(Platform::Task<> task) {
        // At most 200 frames, which is 6.25 simulated seconds, so a task that never ends fails the
        // test instead of hanging it.
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            frames_.Frame(1.0 / 32.0);
        }
        // The assertion leaves only this method; the caller goes on with its next line.
        ASSERT_TRUE(task.IsCompleted());
    }
    // A step of 1/32 is exact in binary, so adding up frames gives no rounding error: half a
    // second is exactly 16 steps.
    void Seconds(double seconds) { frames_.Seconds(seconds, 1.0 / 32.0); }

    static Platform::Node& Find(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        Platform::Node* node = screen.GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    template <class T>
    static T& Get(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        T* component = Find(screen, path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    // These doubles exist before the test body starts and are the same objects that the container
    // hands out, so a change made in a test is seen by the screens.
    std::shared_ptr<FakeLocalization> localization_ = std::make_shared<FakeLocalization>();
    std::shared_ptr<FakeGameServer> gameServer_ = std::make_shared<FakeGameServer>();
    std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
    std::shared_ptr<ZazeZode::Modules::Settings::CoreDefaultsConfig> defaults_ =
        std::make_shared<ZazeZode::Modules::Settings::CoreDefaultsConfig>();
    // The state has no preferences behind it and the manager gets null in place of the
    // application, so these tests neither read stored settings nor touch a display.
    std::shared_ptr<ZazeZode::Modules::Settings::SettingsManager> settings_ =
        std::make_shared<ZazeZode::Modules::Settings::SettingsManager>(
            std::make_shared<ZazeZode::Modules::Settings::SettingsState>(), nullptr);
    // Registers services a test adds, before the screens open.
    std::function<void(Platform::ContainerBuilder&)> moreServices_;

private:
    void Build() {
        auto device = std::make_shared<FixedDevice>();
        auto native = std::make_shared<ZazeZode::Common::NativeUtils>(
            ZazeZode::Common::NativeUtilsSettings{}, device, opener_, [] {});
        // The small coroutine wraps Init in the plain task that Run accepts. The manager is a
        // parameter and not a capture, so the coroutine's frame owns it. Init is over before any
        // screen can be given the manager.
        Run([](std::shared_ptr<ZazeZode::Modules::Settings::SettingsManager> manager)
                -> Platform::Task<> { co_await manager->Init(); }(settings_));
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(tweens_);
        builder.RegisterInstance(localization_).As<ZazeZode::Core::ILocalizationManager>();
        builder.RegisterInstance(gameServer_).As<ZazeZode::Core::IGameServerManager>();
        builder.RegisterInstance(settings_).As<ZazeZode::Core::ISettingsManager>();
        builder.RegisterInstance(defaults_);
        builder.RegisterInstance(device).As<Platform::IDeviceInfo>();
        builder.RegisterInstance(native);
        builder.RegisterInstance(std::make_shared<ZazeZode::Common::EmailUtils>(native));
        // Called after the fixture's own registrations and before Build, the last moment at which
        // a service can still be added.
        if (moreServices_) moreServices_(builder);
        container_ = builder.Build();
    }

    Platform::ComponentRegistry registry_;
    Platform::SceneManager scenes_;
    // Not owned: the scene belongs to scenes_.
    Platform::Scene* scene_ = nullptr;
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    // Keeps references to the scenes and the tweens, so it must be declared after them: members
    // are built in order of declaration and destroyed in reverse.
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
    std::shared_ptr<Platform::Container> container_;
    std::vector<std::shared_ptr<Platform::Node>> views_;
};

}  // namespace SettingsTests
