#include "core/app/AppController.h"

#include <exception>

#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace ZazeZode::Views::App {

namespace {

const std::string kTag = Platform::LogTag("AppController");

}  // namespace

AppController::AppController(std::shared_ptr<Core::CoreLifetimeScope> injector)
    : injector_(std::move(injector)) {}

AppController::~AppController() = default;

void AppController::Start(Platform::IApplication& application) {
    application_ = &application;
    if (KeepAcrossSceneLoads) {
        KeepAcrossSceneLoads();
    }
    try {
        container_ = injector_ ? injector_->Build() : Platform::ContainerBuilder().Build();
        // A controller registered in its own container was injected while it was built.
        if (!injected_) Inject(*container_);
    } catch (const std::exception& error) {
        Platform::Log::Error(kTag + "Composition failed: " + error.what());
        return;
    }
    Platform::Forget(RunStartUp());
}

void AppController::Inject(Platform::IObjectResolver& resolver) {
    injected_ = true;
    managerFactory_ = resolver.Resolve<Core::ManagerInitializer>();
    appTrackingManager_ = resolver.ResolveOptional<Core::IAppTrackingManager>();
    saveManager_ = resolver.ResolveOptional<Core::ISaveManager>();
    screenSystem_ = resolver.ResolveOptional<Core::IScreenSystem>();
    audioSystem_ = resolver.ResolveOptional<Core::IAudioSystem>();
    errorHandlerSelector_ = resolver.ResolveOptional<Core::IErrorHandlerSelector>();
    chronometerManager_ = resolver.ResolveOptional<Core::IChronometerManager>();
    pauseds_ = resolver.ResolveAll<Core::IPaused>();
    quiteds_ = resolver.ResolveAll<Core::IQuited>();
    saveSuppressors_ = resolver.ResolveAll<Core::ISaveSuppressor>();
}

Platform::Task<> AppController::RunStartUp() {
    // A step that throws ends start-up here; the task layer logs it as unobserved.
    co_await PreInit();
    co_await Init();
    co_await PostInit();
    co_await LaunchGame();
    application_->ReportFirstFrameDrawn();
    isInit_ = true;
}

Platform::Task<> AppController::PreInit() {
    if (screenSystem_) {
        co_await screenSystem_->Init();
    }
    if (audioSystem_) {
        co_await audioSystem_->Init();
    }
}

Platform::Task<> AppController::Init() {
    if (screenSystem_) {
        co_await screenSystem_->CacheOnLoad();
    }
    SetSleepTimeoutState(neverSleep);
    SetMultiTouchState(multitouch);
    // Named locals: g++ 12 destroys some temporaries of a co_await operand twice.
    std::shared_ptr<Core::ManagerInitializer> managers = managerFactory_;
    InitFunc initFunc = [managers] { return managers->Init(); };
    Platform::Task<> step = InitManagersWithHandler(std::move(initFunc));
    co_await step;
}

Platform::Task<> AppController::PostInit() {
    std::shared_ptr<Core::ManagerInitializer> managers = managerFactory_;
    InitFunc initFunc = [managers] { return managers->PostInit(); };
    Platform::Task<> step = InitManagersWithHandler(std::move(initFunc));
    co_await step;
}

Platform::Task<> AppController::InitManagersWithHandler(InitFunc initFunc) {
    // A loop rather than the recursion of a retry: each retry waits for a new answer.
    while (true) {
        Platform::Task<Result> attempt = initFunc();
        const Result result = co_await attempt;
        if (result.Success()) {
            co_return;
        }
        Core::ErrorHandleResult answer = Core::ErrorHandleResult::None;
        if (errorHandlerSelector_) {
            Platform::Task<Core::ErrorHandleResult> asked = errorHandlerSelector_->Execute(result);
            answer = co_await asked;
        }
        switch (answer) {
            case Core::ErrorHandleResult::Retry:
                continue;
            case Core::ErrorHandleResult::Exit:
                application_->RequestQuit();
                co_return;
            case Core::ErrorHandleResult::None:
            default:
                co_return;
        }
    }
}

void AppController::OnFrame() {
    if (isInit_ && !quitting_ && chronometerManager_) {
        chronometerManager_->Tick();
    }
}

void AppController::OnFixedStep() {
    if (isInit_ && !quitting_ && chronometerManager_) {
        chronometerManager_->FixedTick();
    }
}

void AppController::OnPause(bool paused) {
    if (isInit_ && !quitting_) {
        ChangePauseState(paused);
    }
}

void AppController::OnFocus(bool focused) {
    if (isInit_ && !quitting_) {
        ChangePauseState(!focused);
    }
}

void AppController::OnQuit() {
    if (!isInit_ || quitting_) {
        return;
    }
    quitting_ = true;
    for (const std::shared_ptr<Core::IQuited>& quited : quiteds_) {
        quited->OnQuit();
    }
    quitSaveResult_ = SaveUnlessSuppressed();
    if (!quitSaveResult_.Success()) {
        Platform::Log::Error(kTag + "The progress of this session could not be saved: " +
                             quitSaveResult_.ErrorMessage());
    }
}

void AppController::ChangePauseState(bool pause) {
    if (pause == isPaused_) {
        return;
    }
    isPaused_ = pause;
    for (const std::shared_ptr<Core::IPaused>& paused : pauseds_) {
        paused->OnPause(pause);
    }
    if (pause) {
        SaveUnlessSuppressed();
    }
}

AppController::Result AppController::SaveUnlessSuppressed() {
    for (const std::shared_ptr<Core::ISaveSuppressor>& suppressor : saveSuppressors_) {
        if (suppressor->IsSaveSuppressed()) {
            return {};
        }
    }
    if (!saveManager_) {
        return {};
    }
    saveManager_->Save();
    return saveManager_->LastSaveResult();
}

void AppController::SetSleepTimeoutState(bool neverSleepState) {
    application_->SetSleepTimeout(neverSleepState ? Platform::SleepTimeout::NeverSleep
                                                  : Platform::SleepTimeout::SystemSetting);
}

void AppController::SetMultiTouchState(bool multiTouch) {
    application_->SetMultiTouchEnabled(multiTouch);
}

}  // namespace ZazeZode::Views::App
