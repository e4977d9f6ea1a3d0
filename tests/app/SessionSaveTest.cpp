// The program's sessions end to end, headless, over a disk that can refuse: a quit save that
// cannot be written ends the run with the progress-lost code and a notification, and leaves
// the previous save to the next start; a saved game that cannot be read stops start-up at the
// error alert, writes nothing, and is restored once it can be read again.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/CompositionSettings.h"
#include "app/ExitStatus.h"
#include "core/files/FileErrorCodes.h"
#include "game/start/AppController.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/engine/EngineHost.h"
#include "platform/log/LogCapture.h"
#include "platform/render/IRenderBackend.h"
#include "tests/app/TimeServer.h"
#include "tests/support/NullRenderBackend.h"
#include "tests/support/PassThroughDisk.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/ErrorScreen.h"
#include "ui/screens/ScreenSystem.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;

const fs::path kContent = TestSupport::SourcePath("content");

// A disk that refuses, as the operating system words it: with `writesOnly` only the bytes of
// files (a full disk), otherwise every change (a read-only or forbidden folder).
class RefusingDisk final : public TestSupport::PassThroughDisk {
public:
    RefusingDisk(int error, bool writesOnly) : error_(error), writesOnly_(writesOnly) {}

    Result Write(const std::string& path, std::string_view, bool) override {
        return Refuse("Cannot write", path);
    }
    Result Rename(const std::string& from, const std::string& to) override {
        return writesOnly_ ? PassThroughDisk::Rename(from, to) : Refuse("Cannot replace", to);
    }
    Result CreateFolder(const std::string& path) override {
        return writesOnly_ ? PassThroughDisk::CreateFolder(path)
                           : Refuse("Cannot create the folder", path);
    }
    Result Remove(const std::string& path) override {
        return writesOnly_ ? PassThroughDisk::Remove(path) : Refuse("Cannot delete", path);
    }

private:
    Result Refuse(const std::string& what, const std::string& path) const {
        return Result::Failure(
            Core::FileErrorCodes::IOError,
            "[LocalFilesManager] " + what + " " + path + ": " + std::strerror(error_));
    }
    int error_;
    bool writesOnly_;
};

// One run of the program's composition on the data folder, stepped by hand.
class Session {
public:
    Session(const fs::path& dataDir, const TimeServer& time,
            std::shared_ptr<Core::IFileWriter> disk) {
        CompositionSettings settings;
        settings.contentDir = kContent;
        settings.dataDir = dataDir;
        settings.backendUrl = time.Url();
        settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
        settings.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
        settings.quitApplication = [] {};
        settings.disk = std::move(disk);
        run_.emplace(settings, std::make_unique<TestSupport::NullRenderBackend>(540, 960));
    }

    bool StepUntil(const std::function<bool()>& done) { return run_->StepUntil(done); }
    void Steps(int count) {
        for (int i = 0; i < count && run_->Host().Step(); ++i) {
        }
    }
    // Quits and runs frames until the host has stopped; the frames run after the quit path.
    int Quit() {
        run_->Host().RequestQuit();
        int held = -1;
        while (run_->Host().Step()) ++held;
        return held + 1;
    }
    ExitStatus Status() const { return SessionExitStatus(run_->Controller()); }

    Tarnwell::AppController& Controller() { return run_->Controller(); }
    std::shared_ptr<UI::ScreenSystem> Screens() const { return run_->Find<UI::ScreenSystem>(); }

private:
    std::optional<TestSupport::ProgramRun> run_;
};

class SessionSaveTest : public ::testing::Test {
protected:
    // A whole session on the real disk: start-up, a few frames, the quit save.
    void PlayHealthy() {
        Session session(data_.Path(), time_, nullptr);
        ASSERT_TRUE(session.StepUntil([&] { return session.Controller().IsInit(); }));
        session.Quit();
        ASSERT_EQ(session.Status().code, 0) << session.Status().message;
    }
    // Every file below the save folder with its bytes.
    std::map<std::string, std::string> SaveTree() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(data_.Path() / "Save")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            if (entry.is_regular_file()) bytes << in.rdbuf();
            files[fs::relative(entry.path(), data_.Path()).string()] = bytes.str();
        }
        return files;
    }
    std::string Current() const {
        std::ifstream in(data_.Path() / "Save" / "current", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    TimeServer time_{kContent};
};

TEST_F(SessionSaveTest, AQuitSaveThatCannotBeWrittenExitsWithProgressLostAndKeepsTheOldSave) {
    struct Case {
        const char* name;
        int error;
        bool writesOnly;
    };
    const Case cases[] = {
        {"full disk", ENOSPC, true},
        {"read-only folder", EROFS, false},
        {"no permission", EACCES, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data_.Path() / "Save");
        PlayHealthy();  // session 2 of the chronometer's count
        const std::string current = Current();
        {
            Session session(data_.Path(), time_,
                            std::make_shared<RefusingDisk>(c.error, c.writesOnly));
            ASSERT_TRUE(session.StepUntil([&] { return session.Controller().IsInit(); }));
            Platform::LogCapture log;
            const int held = session.Quit();
            const ExitStatus status = session.Status();
            EXPECT_EQ(status.code, ExitStatus::ProgressLost);
            EXPECT_NE(status.message.find(std::strerror(c.error)), std::string::npos)
                << status.message;
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, std::strerror(c.error)));
            // The notification was up while the quit waited for it.
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Quit held for a last message"));
            EXPECT_GE(held, 120) << "about 2.5 s of notification at 60 frames a second";
        }
        EXPECT_EQ(Current(), current) << "the previous snapshot stays current";
        Platform::LogCapture log;
        PlayHealthy();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "[ChronometerManager] Start: session 3"))
            << "the next start restores the session before the failed one";
    }
}

TEST_F(SessionSaveTest, AnUnreadableSavedGameStopsAtTheAlertWritesNothingAndIsReadOnceRepaired) {
    PlayHealthy();
    std::map<std::string, std::string> saved = SaveTree();
    for (const auto& [name, bytes] : saved) {
        // A snapshot's journal stands in for its files: damaged with them.
        if (name.ends_with("SaveAdapterState.state") || name.ends_with("/journal")) {
            std::ofstream(data_.Path() / name, std::ios::binary) << "damaged";
        }
    }
    const std::map<std::string, std::string> damaged = SaveTree();
    {
        // Quit while the alert waits: the run says the saved game could not be read.
        Session session(data_.Path(), time_, nullptr);
        UI::ErrorScreen* alert = nullptr;
        ASSERT_TRUE(session.StepUntil([&] {
            auto screens = session.Screens();
            alert =
                dynamic_cast<UI::ErrorScreen*>(screens ? screens->CurrentScreen().get() : nullptr);
            return alert != nullptr && alert->IsShowed() && alert->headerText.Get() &&
                   alert->headerText->Text() == "Saved game cannot be read";
        })) << "no alert about the saved game";
        session.Steps(30);
        EXPECT_FALSE(session.Controller().IsInit()) << "start-up waits at the alert";
        session.Quit();
        EXPECT_EQ(session.Status().code, ExitStatus::ProgressLost);
        EXPECT_NE(session.Status().message.find("the saved game could not be read"),
                  std::string::npos);
    }
    EXPECT_EQ(SaveTree(), damaged) << "nothing written, nothing removed";

    Session session(data_.Path(), time_, nullptr);
    UI::ErrorScreen* alert = nullptr;
    ASSERT_TRUE(session.StepUntil([&] {
        auto screens = session.Screens();
        alert = dynamic_cast<UI::ErrorScreen*>(screens ? screens->CurrentScreen().get() : nullptr);
        return alert != nullptr && alert->IsShowed();
    }));
    for (const auto& [name, bytes] : saved) {
        if (!bytes.empty()) std::ofstream(data_.Path() / name, std::ios::binary) << bytes;
    }
    alert->OnAcceptButtonClick();
    ASSERT_TRUE(session.StepUntil([&] { return session.Controller().IsInit(); }))
        << "the retry restores the repaired save";
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info, "[ChronometerManager] Start: session 3"));
    session.Quit();
    EXPECT_EQ(session.Status().code, 0) << session.Status().message;
}

}  // namespace
}  // namespace Bunker
