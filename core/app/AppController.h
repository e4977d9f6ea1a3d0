#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/app/ManagerInitializer.h"
#include "core/contracts/app/IAppTrackingManager.h"
#include "core/contracts/app/IErrorHandlerSelector.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/save/ISaveManager.h"
#include "core/contracts/save/ISaveSuppressor.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "core/modules/CoreLifetimeScope.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"

namespace ZazeZode::Views::App {

// Starts the application and then drives its clock. On creation it builds the root container,
// then awaits PreInit, Init, PostInit and LaunchGame in turn, reports the first frame drawn
// and only then reacts to frames, physics steps, pause, focus and quit. The game derives its
// own controller and supplies LaunchGame. After the quit path the clock no longer ticks.
//
// A plain object driven by AppControllerListener; placing it on a scene object that survives
// scene loads is left to the object tree (KeepAcrossSceneLoads is the seam).
class AppController {
public:
    using Result = Common::Utils::AsyncResult<>;
    using InitFunc = std::function<Platform::Task<Result>()>;

    explicit AppController(std::shared_ptr<Core::CoreLifetimeScope> injector);
    virtual ~AppController();
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // Keep the screen awake while the game runs; accept more than one touch at a time.
    bool neverSleep = true;
    bool multitouch = false;
    // Marks the controller's scene object to survive scene loads; empty without a scene.
    std::function<void()> KeepAcrossSceneLoads;

    // Once, when the platform creates the controller: composition, then the start-up steps,
    // which nobody awaits. A composition that throws is logged and leaves the controller
    // uninitialised.
    void Start(Platform::IApplication& application);

    // Fills the injected fields; ManagerInitializer is required, the rest optional.
    void Inject(Platform::IObjectResolver& resolver);

    virtual Platform::Task<> PreInit();
    virtual Platform::Task<> Init();
    virtual Platform::Task<> PostInit();
    virtual Platform::Task<> InitManagersWithHandler(InitFunc initFunc);
    virtual Platform::Task<> LaunchGame() = 0;

    // The platform's calls; each acts only once start-up has finished.
    virtual void OnFrame();
    virtual void OnFixedStep();
    virtual void OnPause(bool paused);
    virtual void OnFocus(bool focused);
    virtual void OnQuit();

    void SetSleepTimeoutState(bool neverSleepState);
    void SetMultiTouchState(bool multiTouch);

    bool IsInit() const { return isInit_; }
    bool IsPaused() const { return isPaused_; }
    // The save of the quit path: a failure when it was refused or could not be written, and
    // the progress since the last save is lost; success when none was asked for.
    const Result& QuitSaveResult() const { return quitSaveResult_; }
    // The root container; null before Start or after a failed composition.
    const std::shared_ptr<Platform::Container>& Container() const { return container_; }
    // The platform that started it; set before the root container is built, null before.
    Platform::IApplication* Application() const { return application_; }

protected:
    std::shared_ptr<Core::CoreLifetimeScope> injector_;
    std::shared_ptr<Core::ManagerInitializer> managerFactory_;
    std::shared_ptr<Core::IAppTrackingManager> appTrackingManager_;
    std::shared_ptr<Core::ISaveManager> saveManager_;
    std::shared_ptr<Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Core::IAudioSystem> audioSystem_;
    std::shared_ptr<Core::IErrorHandlerSelector> errorHandlerSelector_;
    std::shared_ptr<Core::IChronometerManager> chronometerManager_;
    std::vector<std::shared_ptr<Core::IPaused>> pauseds_;
    std::vector<std::shared_ptr<Core::IQuited>> quiteds_;
    std::vector<std::shared_ptr<Core::ISaveSuppressor>> saveSuppressors_;

private:
    Platform::Task<> RunStartUp();
    void ChangePauseState(bool pause);
    // The save's outcome; success when it was suppressed or there is no save manager.
    Result SaveUnlessSuppressed();

    Platform::IApplication* application_ = nullptr;
    std::shared_ptr<Platform::Container> container_;
    bool isInit_ = false;
    bool isPaused_ = false;
    bool injected_ = false;
    // The quit path has run: the clock stops and notices are ignored while it shows its end.
    bool quitting_ = false;
    Result quitSaveResult_;
};

}  // namespace ZazeZode::Views::App
