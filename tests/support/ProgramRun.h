#pragma once
// The whole program composed as main() composes it, on a given render back end, driven frame
// by frame: the registry of every folder, the scene runtime, the root scope with the game's
// controller, the engine host and the web client. Header only: the suites that include it
// link the program's library.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "common/random/RandomUtils.h"
#include "core/app/AppControllerListener.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "core/modules/SceneInjectAdapter.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/engine/EngineHost.h"
#include "platform/net/WebClient.h"
#include "platform/render/IRenderBackend.h"

namespace TestSupport {

class ProgramRun {
public:
    // settings: the run's folders and platform objects; its screensParent is the scene
    // runtime's. extra adapters join the root list after the program's own. The screen is
    // safe where safeArea says (in pixels, y up; empty: all of it).
    ProgramRun(Bunker::CompositionSettings settings,
               std::unique_ptr<Platform::IRenderBackend> backend,
               std::vector<std::shared_ptr<ZazeZode::Core::SceneInjectAdapter>> extra = {},
               Platform::Rect safeArea = {})
        : registry_(Bunker::MakeProgramRegistry()) {
        // Every run draws the same items, whatever ran before it in the process.
        ZazeZode::Common::RandomUtils::Seed(1);
        std::optional<Bunker::SceneRuntime> scenes = Bunker::MakeSceneRuntime(
            settings.contentDir, *backend, true, *registry_, nullptr, std::nullopt, {}, safeArea);
        input_ = scenes->input;
        scenes_ = scenes->scenes;
        events_ = scenes->events;
        settings.screensParent = scenes->frameworkRoot;
        frameworkRoot_ = scenes->frameworkRoot;
        Bunker::Program program = Bunker::ComposeProgram(settings, registry_, &*scenes);
        for (auto& adapter : extra) program.scope->coreInjectList.push_back(std::move(adapter));
        controller_ = program.controller;
        auto listener = std::make_unique<ZazeZode::Views::App::AppControllerListener>(controller_);
        listener->SetScenePresenter(scenes->presenter);
        // The presenter draws with the back end's textures: only the host's listener keeps it.
        scenes.reset();
        host_.emplace(Platform::EngineHostSettings{}, std::move(backend), std::move(listener));
        webClient_.emplace();
        webScope_.emplace(*webClient_);
    }
    // The web client before the loop it posts to; the container before the back end whose
    // textures it holds (the host's listener keeps the controller last).
    ~ProgramRun() {
        webScope_.reset();
        webClient_.reset();
        controller_.reset();
        host_.reset();
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    Platform::EngineHost& Host() { return *host_; }
    Tarnwell::AppController& Controller() const { return *controller_; }
    const std::shared_ptr<Platform::Input>& Input() const { return input_; }
    const std::shared_ptr<Platform::SceneManager>& Scenes() const { return scenes_; }
    const std::shared_ptr<Platform::EventSystem>& Events() const { return events_; }
    Platform::Node* FrameworkRoot() const { return frameworkRoot_; }

    // The root container's object, once start-up has built it; null before or without one.
    template <class T>
    std::shared_ptr<T> Find() const {
        const auto& container = controller_->Container();
        return container ? container->ResolveOptional<T>() : nullptr;
    }

    // Frames until done() holds (before each, beforeStep); requests to local servers take
    // wall-clock time, so the wait is bounded in seconds. The bound only ends a failing wait:
    // it is wide, so a start-up slowed by a loaded machine does not fail.
    bool StepUntil(const std::function<bool()>& done,
                   const std::function<void()>& beforeStep = {}) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!done() && std::chrono::steady_clock::now() < until) {
            if (beforeStep) beforeStep();
            if (!host_->Step()) return false;
        }
        return done();
    }

    // A new game announces the chains its first station opens, over the main screen, a few
    // frames after the main screen shows. Runs those frames and closes the alert as a player
    // would, so a run goes on from the main screen; nothing when no alert comes.
    void CloseFirstChainsAlert(int frames = 60) {
        auto screens = Find<ZazeZode::Core::IScreenSystem>();
        if (!screens) return;
        const ZazeZode::Core::ScreenKey alert = ZazeZode::Game::ScreenKeys::AlertOrder::NewChain;
        auto shown = [&] {
            auto screen = screens->FindScreenByKey(alert);
            return screen && screen->IsShowed() && !screens->IsProcessing();
        };
        for (int frame = 0; frame < frames && !shown(); ++frame) {
            if (!host_->Step()) return;
        }
        if (!shown()) return;
        Platform::Forget(screens->CloseScreen(alert, true));
        StepUntil([&] { return !screens->IsProcessing() && !shown(); });
    }

private:
    std::shared_ptr<const ZazeZode::Core::Registry> registry_;
    std::shared_ptr<Tarnwell::AppController> controller_;
    std::shared_ptr<Platform::Input> input_;
    std::shared_ptr<Platform::SceneManager> scenes_;
    std::shared_ptr<Platform::EventSystem> events_;
    Platform::Node* frameworkRoot_ = nullptr;
    std::optional<Platform::EngineHost> host_;
    // After the host's main loop and gone before it: completions are posted to that loop.
    std::optional<Platform::WebClient> webClient_;
    std::optional<Platform::WebClient::Scope> webScope_;
};

}  // namespace TestSupport
