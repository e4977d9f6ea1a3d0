/*
 * Runs the shipped game model and live prefabs in one process, with time moved only by the tests.
 * SetUp fills the registry, loads the configs and currencies, prepares the asset loaders and opens
 * a scene. StartGame then builds the container from these, restores saved states and starts the
 * managers. Get and Make read that container, so both need StartGame first. Loop, scene and tweens
 * advance together through frames_, and roots_ keeps the instantiated nodes for TearDown, which
 * destroys them before it lets the container go.
 */
#pragma once
// The game's model on the shipped design data, started as the game starts, beside a live scene
// to build the heads-up widgets in: a hand-driven loop whose frames also tick the scene and
// the tweens, the content's assets (sprites, skeletons, prefabs) by address, the board's
// message bus, English terms from the game's table, and recording screens. Prefabs of the
// content are instantiated and injected from the game's container, as a screen's view is.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/currency/CurrencyConfig.h"
#include "core/economy/RewardsManager.h"
#include "game/start/GameComposition.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/FileAssets.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonValue.h"
#include "platform/log/LogCapture.h"
#include "platform/physics2d/Physics2DComponents.h"
#include "platform/reactive/MessageBus.h"
#include "platform/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonAssets.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/RecordingScreenSystem.h"
#include "tests/support/SceneFrames.h"
#include "tests/support/ServiceDoubles.h"
#include "tests/support/Support.h"
#include "ui/localization/LocalizationUtils.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace Tarnwell::Game::UI::Tests {

// The English texts of the game's and the screens' term tables; a term without one has
// no text.
class EnglishTerms final : public ZazeZode::Core::ILocalizationManager {
public:
    // The tables are read in the order listed and a later one overwrites an earlier one, so a term
    // found in both "Game" and "Main" keeps the text from "Main". Terms with texts in other
    // languages only are left out, so HasTranslation is false for them.
    EnglishTerms() {
        for (const char* source : {"Game", "BoardScreens", "Stations", "Main"}) {
            std::ifstream in(TestSupport::SourcePath("content") / "localization" /
                             (std::string(source) + ".json"));
            const Platform::JsonValue table = Platform::JsonValue::parse(in, nullptr, false);
            for (const auto& [term, texts] : table["terms"].items()) {
                if (texts.contains("en")) terms_[term] = texts["en"].get<std::string>();
            }
        }
    }
    // The subject never emits, because SetLanguage does nothing: the language stays "en" for the
    // whole test.
    Platform::Observable<std::string> OnChangeLanguage() const override { return changed_; }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en"}; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    bool HasTranslation(const std::string& key) const override { return terms_.contains(key); }
    // An unknown term gives nullopt, not an empty text, so a caller can tell the two apart. The
    // modification and the unnamed optional argument have no effect on the result.
    std::optional<std::string> Get(const std::string& key, ZazeZode::Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>& parameters) const override {
        auto found = terms_.find(key);
        if (found == terms_.end()) return std::nullopt;
        // "{0}", "{1}", ... take the parameters in order.
        std::string text = found->second;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            // Replaces every occurrence of the mark and goes on searching behind the inserted
            // text. With "Tier {0}" and the parameter "1" the result is "Tier 1"; a parameter that
            // itself contains "{0}" is not expanded again, which would otherwise never end.
            for (std::size_t at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + parameters[i].size())) {
                text.replace(at, mark.size(), parameters[i]);
            }
        }
        return text;
    }
    void SetLanguage(const std::string&) override {}

private:
    std::map<std::string, std::string> terms_;
    Platform::Subject<std::string> changed_;
};

class UiWorld : public TestSupport::LoopTest {
protected:
    // Both parameters are taken by value, so the coroutine's own frame keeps the registry and the
    // entry alive for as long as the task needs them. A prefab that cannot be read ends in an
    // exception carrying its path, not in a null result.
    static Platform::Task<std::shared_ptr<Platform::Prefab>> LoadPrefab(
        std::shared_ptr<Platform::ComponentRegistry> registry, Platform::AssetEntry entry) {
        std::shared_ptr<Platform::Prefab> prefab =
            Platform::Prefab::LoadFile(entry.Path, *registry);
        if (!prefab) throw std::runtime_error("cannot load the prefab " + entry.Path.string());
        co_return prefab;
    }

    // A power of two, so frame times add up without rounding: 32 frames make exactly 1.0 second,
    // and a test can wait for a duration without a stray extra frame.
    static constexpr double kFrame = 1.0 / 32.0;

    void SetUp() override {
        for (const GameComposition::Folder& folder : GameComposition::Folders()) {
            const std::string_view name = folder.Name;
            // Takes the folders under "game/" but leaves out "game/start" and "game/debug" by
            // exact name; a folder below either of those would still be registered.
            if (name.starts_with("game/") && name != "game/start" && name != "game/debug") {
                folder.Register(game_);
            }
        }
        // Made after the loop above, so that the set comes from a registry that already holds the
        // folders' registrations.
        configs_ = game_.MakeConfigs();
        const std::filesystem::path content = TestSupport::SourcePath("content");
        // The loader lives only inside SetUp, while the config objects it fills belong to configs_
        // and are later registered in the container by StartGame. Its task is therefore run to the
        // end here, before the loader goes out of scope.
        ZazeZode::Core::ConfigsManager loader(
            std::make_shared<ZazeZode::Core::ConfigsFolder>(content), configs_.Configs(),
            configs_.JsonConfigs());
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> loaded = loader.Init();
        ASSERT_TRUE(RunUntil([&] { return loaded.IsCompleted(); }));
        ASSERT_TRUE(loaded.Result().Success()) << loaded.Result().ToString();
        // RegisterTypes comes before the text is read and Init after it; WidgetsTest keeps the
        // same order for its own currency config.
        ZazeZode::Modules::Currency::CurrencyConfig::RegisterTypes();
        currencies_ = std::make_shared<ZazeZode::Modules::Currency::CurrencyConfig>();
        std::ifstream in(content / "configs" / "CurrencyConfig.json");
        currencies_->LoadFromJSON(std::string(std::istreambuf_iterator<char>(in), {}));
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = currencies_->Init();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));

        Platform::AssetCatalogue catalogue;
        catalogue.AddFromContent(content);
        // The catalogue is complete before it is moved into the manager, and the loaders are added
        // before the first prefab is asked for. The same manager serves Instantiate and, through
        // the container, the game's own services.
        assets_ = std::make_shared<Platform::AssetManager>(std::move(catalogue));
        Platform::RegisterFileAssetLoaders(*assets_);
        Platform::RegisterSpriteLoader(*assets_, std::make_shared<Platform::ArtFonts>(), nullptr);
        Platform::RegisterSkeletonLoader(*assets_);
        components_ = std::make_shared<Platform::ComponentRegistry>();
        Platform::RegisterCanvasComponents(*components_);
        Platform::RegisterLayoutComponents(*components_);
        Platform::RegisterPhysics2DComponents(*components_);
        Platform::RegisterSkeletonComponents(*components_);
        game_.RegisterComponents(*components_);
        // A registry for the shared widgets alone. Only their components reach components_; the
        // registry itself is dropped at the end of SetUp and gives no types to the container.
        ZazeZode::Core::Registry widgets;
        ZazeZode::UI::WidgetsRegistration::Register(widgets);
        widgets.RegisterComponents(*components_);
        // The lambda only forwards to LoadPrefab and is no coroutine itself, so nothing suspended
        // depends on its captures. It holds its own reference to the component registry, which
        // therefore lives as long as the loader does.
        assets_->RegisterLoader<Platform::Prefab>(
            {"Prefab"}, [registry = components_](Platform::AssetEntry entry) {
                return LoadPrefab(registry, std::move(entry));
            });
        terms_ = std::make_shared<EnglishTerms>();
        // Handed over by a static call, not by the container, so the terms are in place before any
        // prefab is made and stay the same over repeated calls of StartGame.
        ZazeZode::Modules::Localization::LocalizationUtils::Init(terms_);
        scene_ = &scenes_.CreateScene("Hud");
    }
    // The nodes are destroyed first, and a frame runs while roots_ and the container still hold
    // everything. Components that reach for injected services as they go still find them. Dropping
    // the container earlier would take those services away under them.
    void TearDown() override {
        for (auto& root : roots_) Platform::Destroy(*root);
        Frame();
        roots_.clear();
        container_.reset();
    }

    // A fresh container of the game's types over the saved texts, its states restored and
    // every manager's Init and PostInit run in registration order.
    // more registers further services ahead of the game's types.
    void StartGame(const std::map<std::string, std::string>& saved = {},
                   const std::function<void(Platform::ContainerBuilder&)>& more = {}) {
        // Clock and screens are new at each call, so records of an earlier start are gone and a
        // test must not keep the old pointers. The bus, tweens, assets, currencies and configs are
        // the fixture's own and carry over from one start to the next.
        clock = std::make_shared<TestSupport::HandChronometer>();
        // An empty map stands for a first launch; a single saved text is enough to make it a later
        // one.
        clock->firstLaunch = saved.empty();
        screens = std::make_shared<TestSupport::RecordingScreenSystem>();
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(clock).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(screens).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(std::make_shared<TestSupport::RecordingAnalytics>())
            .As<ZazeZode::Core::IAnalyticsManager>();
        builder.Register<ZazeZode::Modules::Economy::RewardsManager>()
            .As<ZazeZode::Adapters::Modules::Economy::IRewardsManager, ZazeZode::Core::IManager>();
        builder.RegisterInstance(currencies_);
        builder.RegisterInstance(assets_);
        builder.RegisterInstance(tweens_);
        builder.RegisterInstance(bus);
        // An empty std::function tests false, so the default argument adds nothing.
        if (more) more(builder);
        configs_.Register(builder);
        game_.RegisterTypes(builder);
        container_ = builder.Build();
        // Each state takes its saved text before its Init, which can then work on the restored
        // values. A state whose key is not in the map goes straight to Init with what it was
        // constructed with. The states are finished one by one, before any manager starts.
        for (const auto& state : container_->ResolveAll<ZazeZode::Core::ISavable>()) {
            auto text = saved.find(state->SaveKey());
            if (text != saved.end()) state->Deserialize(text->second);
            Platform::Task<> init = state->Init();
            ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        // Two separate passes: the last manager has finished Init before the first PostInit
        // begins, so a PostInit may rely on every other manager being initialised. Merging the
        // loops would break that.
        const auto managers = container_->ResolveAll<ZazeZode::Core::IManager>();
        for (const auto& manager : managers) ASSERT_TRUE(Run(manager->Init()));
        for (const auto& manager : managers) ASSERT_TRUE(Run(manager->PostInit()));
    }

    // The result is read only once the task has completed, thanks to the short circuit. False
    // therefore means either that it never finished or that it finished without success.
    bool Run(Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task) {
        return RunUntil([&] { return task.IsCompleted(); }) && task.Result().Success();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        // Needs StartGame first, as container_ is null until then.
        return container_->Resolve<T>();
    }

    // The content's prefab at the address, made under the scene and injected; its root
    // component of type T.
    template <class T>
    T& Make(const std::string& address) {
        return Root<T>(Instantiate(address, container_.get()), address);
    }

    // The prefab made under the scene, injected from the resolver when one is given.
    Platform::Node& Instantiate(const std::string& address, Platform::IObjectResolver* resolver) {
        // The function returns a reference, so gtest's fatal ASSERT macros, which need a void
        // function, cannot be used here. A failed wait is reported by EXPECT, and a missing prefab
        // throws and ends the test.
        Platform::AssetHandle<Platform::Prefab> handle =
            assets_->LoadAsync<Platform::Prefab>(address);
        Platform::Task<std::shared_ptr<Platform::Prefab>> load = handle.Wait();
        EXPECT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
        std::shared_ptr<Platform::Prefab> prefab = load.Result();
        if (!prefab) throw std::runtime_error("no prefab " + address);
        Platform::InstantiateParams params;
        params.scene = scene_;
        params.resolver = resolver;
        Platform::Node& root = prefab->Instantiate(params);
        // Keeps a share of the node so that TearDown can destroy it even when the test has dropped
        // its own reference.
        roots_.push_back(root.shared_from_this());
        return root;
    }
    template <class T>
    static T& Root(Platform::Node& root, const std::string& address) {
        // Throws instead of returning null, so a test that names the wrong component type fails
        // with the address in its message and not at a later dereference.
        T* component = root.GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no such component on " + address);
        return *component;
    }

    void Frame(double seconds = kFrame) { frames_.Frame(seconds); }
    void Seconds(double seconds) { frames_.Seconds(seconds, kFrame); }
    template <class Task>
    void Finish(Task& task) {
        // The condition itself runs a frame each time it is asked, so tasks that wait for tweens
        // or scene updates can proceed. A task that is already complete still costs one frame.
        EXPECT_TRUE(RunUntil([&] {
            Frame();
            return task.IsCompleted();
        }));
    }

    // Null until StartGame, and replaced by each further call of it.
    std::shared_ptr<TestSupport::HandChronometer> clock;
    std::shared_ptr<TestSupport::RecordingScreenSystem> screens;
    std::shared_ptr<Platform::MessageBus> bus = std::make_shared<Platform::MessageBus>();
    Platform::LogCapture log_;

    ZazeZode::Core::Registry game_;
    ZazeZode::Core::ConfigSet configs_;
    std::shared_ptr<ZazeZode::Modules::Currency::CurrencyConfig> currencies_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::shared_ptr<Platform::ComponentRegistry> components_;
    std::shared_ptr<EnglishTerms> terms_;
    std::shared_ptr<Platform::Container> container_;
    Platform::SceneManager scenes_;
    Platform::Scene* scene_ = nullptr;
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    // Binds to the loop, the scenes and the tween manager behind the pointer. It must stay
    // declared after scenes_ and tweens_, since members are initialised in order of declaration,
    // and tweens_ must not be given another object later, or frames would go on ticking the old
    // one.
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
    std::vector<std::shared_ptr<Platform::Node>> roots_;
};

}  // namespace Tarnwell::Game::UI::Tests
