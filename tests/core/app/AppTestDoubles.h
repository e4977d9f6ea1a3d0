#pragma once
// Stand-ins for the services the application controller drives, all writing into one
// journal so that a test can check the order of everything that happened.

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/app/AppController.h"
#include "core/contracts/app/IErrorHandlerSelector.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "core/contracts/app/IReinitable.h"
#include "core/contracts/save/ISaveManager.h"
#include "core/contracts/save/ISaveSuppressor.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/IApplication.h"

namespace AppTest {

using Result = ZazeZode::Common::Utils::AsyncResult<>;
using Journal = std::vector<std::string>;

// A manager whose Init answers come from a script (success once the script is used up);
// a "throw" entry throws instead.
class RecordingManager : public ZazeZode::Core::IManager {
public:
    RecordingManager(std::string label, std::shared_ptr<Journal> journal)
        : label_(std::move(label)), journal_(std::move(journal)) {}

    std::deque<Result> initAnswers;
    bool throwOnInit = false;

    Platform::Task<Result> Init() override {
        journal_->push_back("Init:" + label_);
        if (throwOnInit) {
            throwOnInit = false;
            throw std::runtime_error("broken " + label_);
        }
        Result answer;
        if (!initAnswers.empty()) {
            answer = initAnswers.front();
            initAnswers.pop_front();
        }
        co_return answer;
    }
    Platform::Task<Result> PostInit() override {
        journal_->push_back("PostInit:" + label_);
        co_return Result();
    }

protected:
    std::string label_;
    std::shared_ptr<Journal> journal_;
};

class ManagerA : public RecordingManager {
public:
    using RecordingManager::RecordingManager;
};
class ManagerB : public RecordingManager {
public:
    using RecordingManager::RecordingManager;
};
class ManagerC : public RecordingManager {
public:
    using RecordingManager::RecordingManager;
};
class ReinitableManager : public RecordingManager, public ZazeZode::Core::IReinitable {
public:
    using RecordingManager::RecordingManager;
    Platform::Task<Result> RetryInit() override {
        journal_->push_back("RetryInit:" + label_);
        co_return Result();
    }
};
// Relies on both defaults of IManager.
class QuietManager : public ZazeZode::Core::IManager {};

class ScriptedSelector : public ZazeZode::Core::IErrorHandlerSelector {
public:
    explicit ScriptedSelector(std::deque<ZazeZode::Core::ErrorHandleResult> answers)
        : answers_(std::move(answers)) {}
    std::vector<Result> seen;

    Platform::Task<ZazeZode::Core::ErrorHandleResult> Execute(Result result) override {
        seen.push_back(result);
        ZazeZode::Core::ErrorHandleResult answer = ZazeZode::Core::ErrorHandleResult::None;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        co_return answer;
    }

private:
    std::deque<ZazeZode::Core::ErrorHandleResult> answers_;
};

class CountingSaveManager : public ZazeZode::Core::ISaveManager {
public:
    explicit CountingSaveManager(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    bool IsFirstLaunch() const override { return false; }
    void Save() override { journal_->push_back("Save"); }
    Platform::Task<> SaveAsync() override { co_return; }
    ZazeZode::Common::Utils::AsyncResult<> LastSaveResult() const override { return lastResult; }

    // What every save ends with.
    ZazeZode::Common::Utils::AsyncResult<> lastResult;

private:
    std::shared_ptr<Journal> journal_;
};

class FixedSuppressor : public ZazeZode::Core::ISaveSuppressor {
public:
    explicit FixedSuppressor(bool suppressed) : suppressed_(suppressed) {}
    bool IsSaveSuppressed() const override { return suppressed_; }

private:
    bool suppressed_;
};

class Listener : public ZazeZode::Core::IPaused, public ZazeZode::Core::IQuited {
public:
    Listener(std::string label, std::shared_ptr<Journal> journal)
        : label_(std::move(label)), journal_(std::move(journal)) {}
    void OnPause(bool paused) override {
        journal_->push_back("OnPause:" + label_ + (paused ? ":true" : ":false"));
    }
    void OnQuit() override { journal_->push_back("OnQuit:" + label_); }

private:
    std::string label_;
    std::shared_ptr<Journal> journal_;
};

// The platform as the controller sees it; the first-frame report notes whether the
// controller already called itself initialised.
class FakeApplication : public Platform::IApplication {
public:
    explicit FakeApplication(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    const ZazeZode::Views::App::AppController* controller = nullptr;

    void RequestQuit() override {
        journal_->push_back("RequestQuit");
        quit_ = true;
    }
    bool QuitRequested() const override { return quit_; }
    void SetTimeScale(double) override {}
    double TimeScale() const override { return 1.0; }
    void SetSleepTimeout(Platform::SleepTimeout timeout) override { sleep_ = timeout; }
    Platform::SleepTimeout CurrentSleepTimeout() const override { return sleep_; }
    void SetMultiTouchEnabled(bool enabled) override { multiTouch_ = enabled; }
    bool MultiTouchEnabled() const override { return multiTouch_; }
    void ReportFirstFrameDrawn() override {
        journal_->push_back(controller && controller->IsInit() ? "FirstFrame:afterInit"
                                                               : "FirstFrame");
        reported_ = true;
    }
    bool FirstFrameDrawnReported() const override { return reported_; }
    bool IsPaused() const override { return false; }
    bool IsFocused() const override { return true; }
    bool IsHeadless() const override { return true; }
    std::uint64_t FrameCount() const override { return 0; }
    Platform::MainLoop& Loop() override { return Platform::MainLoop::Current(); }

private:
    std::shared_ptr<Journal> journal_;
    bool quit_ = false;
    bool reported_ = false;
    bool multiTouch_ = true;
    Platform::SleepTimeout sleep_ = Platform::SleepTimeout::SystemSetting;
};

// LaunchGame records itself and, when gated, waits until the test opens the gate.
class TestController : public ZazeZode::Views::App::AppController {
public:
    TestController(std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> scope,
                   std::shared_ptr<Journal> journal)
        : AppController(std::move(scope)), journal_(std::move(journal)) {}

    std::optional<Platform::CompletionSource<>> gate;

    Platform::Task<> LaunchGame() override {
        journal_->push_back("LaunchGame");
        if (gate) co_await gate->GetTask();
    }

private:
    std::shared_ptr<Journal> journal_;
};

}  // namespace AppTest
