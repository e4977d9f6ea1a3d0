#include "game/start/AppController.h"

#include <stdexcept>
#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "platform/engine/SceneManager.h"

namespace Tarnwell {

namespace {

using ZazeZode::Game::ScreenKeys;

}  // namespace

AppController::AppController(std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> injector)
    : ZazeZode::Views::App::AppController(std::move(injector)) {}

AppController::~AppController() {
    if (const std::shared_ptr<Platform::Container>& container = Container()) container->Dispose();
}

Platform::Task<> AppController::PreInit() {
    loadingStep_.SetValue(LoadingStep::CoreInjections);
    Platform::Task<> framework = ZazeZode::Views::App::AppController::PreInit();
    co_await framework;
    if (screenSystem_) {
        Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> loader =
            screenSystem_->ShowScreen(ScreenKeys::LoadingOrder::GameLoader, true);
        co_await loader;
    }
}

Platform::Task<> AppController::Init() {
    loadingStep_.SetValue(LoadingStep::CoreManagers);
    Platform::Task<> framework = ZazeZode::Views::App::AppController::Init();
    co_await framework;
    loadingStep_.SetValue(LoadingStep::CoreControllers);
}

Platform::Task<> AppController::LaunchGame() {
    loadingStep_.SetValue(LoadingStep::GameScene);
    const std::shared_ptr<Platform::Container>& container = Container();
    std::shared_ptr<Platform::SceneManager> scenes =
        container ? container->ResolveOptional<Platform::SceneManager>() : nullptr;
    if (!scenes) throw std::runtime_error("[AppController] no scenes to load the game scene into");
    // The game scene's scope, and every later scene's, is a child of the root container.
    if (!scenes->RootResolver()) scenes->SetRootResolver(container);
    Platform::Task<Platform::Scene*> load =
        scenes->LoadSceneAsync(GameSceneBuildIndex, Platform::LoadSceneMode::Single);
    if (co_await load == nullptr) {
        throw std::runtime_error("[AppController] the game scene did not load");
    }
    loadingStep_.SetValue(LoadingStep::GameControllers);
    if (screenSystem_) {
        Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> main =
            screenSystem_->ShowScreen(ScreenKeys::MainOrder::Main, true);
        co_await main;
    }
    loadingStep_.SetValue(LoadingStep::End);
    if (screenSystem_) {
        Platform::Task<> close = screenSystem_->CloseScreen(ScreenKeys::LoadingOrder::GameLoader);
        co_await close;
    }
}

}  // namespace Tarnwell
