#pragma once
// The whole program headless in the test's process, against the development backend served
// in-process, started up to its main screen and driven frame by frame: keys and taps as the
// window would queue them, the container's services, screenshots of its frames.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/CompositionSettings.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "core/modules/SceneInjectAdapter.h"
#include "game/start/AppController.h"
#include "platform/async/Forget.h"
#include "platform/canvas/TextLabel.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/engine/EngineHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Png.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tests/app/LabelFit.h"
#include "tests/app/RewardFit.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"
#include "tools/devserver/BackgroundDevServer.h"
#include "ui/screens/ScreenSystem.h"

namespace Bunker {

inline const std::filesystem::path kContent = TestSupport::SourcePath("content");
inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

using TestSupport::ScreenshotFolder;

// The development backend of a run, keeping its records beside the game's data.
inline DevServer::DevServerOptions Backend(const std::filesystem::path& data) {
    DevServer::DevServerOptions options;
    options.dataDir = data / "backend";
    options.contentDir = kContent;
    options.fixedTime = 1'700'000'000;
    return options;
}

// The whole program headless, started up to its main screen.
class HeadlessGame {
public:
    // quit: what the game's quit request does (nothing by default); tutorial: a new player's
    // tutorial, or (by default) one already completed.
    explicit HeadlessGame(
        const std::filesystem::path& data, Platform::Rect safeArea = {},
        std::function<void()> quit = [] {},
        TestSupport::TutorialStart tutorial = TestSupport::TutorialStart::Completed)
        : server_(Backend(data)) {
        std::string failure;
        auto surface = Platform::SoftwareSurface::Create(kWidth, kHeight, failure);
        EXPECT_TRUE(surface) << failure;
        auto backend = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
        backend_ = backend.get();
        CompositionSettings settings;
        settings.contentDir = kContent;
        settings.dataDir = data;
        settings.backendUrl = server_.Url();
        settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
        settings.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
        settings.quitApplication = std::move(quit);
        run_.emplace(settings, std::move(backend),
                     std::vector<std::shared_ptr<ZazeZode::Core::SceneInjectAdapter>>{}, safeArea,
                     tutorial);
        input_ = run_->Input();
        backend_->SetFrameCapture(true);
    }

    bool StepUntil(const std::function<bool()>& done) { return run_->StepUntil(done); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(run_->Host().Step());
    }
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return run_->Find<T>();
    }
    template <class T>
    T* Current() const {
        std::shared_ptr<ZazeZode::UI::ScreenSystem> screens = Resolve<ZazeZode::UI::ScreenSystem>();
        if (!screens || screens->IsProcessing()) return nullptr;
        return dynamic_cast<T*>(screens->CurrentScreen().get());
    }
    // Up to the main screen, past the alert of the chains a new game opens.
    bool Started() {
        if (!StepUntil([&] {
                return run_->Controller().IsInit() && Current<ZazeZode::UI::BaseScreen>();
            })) {
            return false;
        }
        run_->CloseFirstChainsAlert();
        return Current<ZazeZode::UI::BaseScreen>() != nullptr;
    }
    void Key(Platform::InputKey key) {
        Platform::InputEvent event;
        event.kind = Platform::InputEventKind::Key;
        event.key = key;
        input_->Queue().Push(event);
        Frames(1);
    }
    Platform::Input& Input() { return *input_; }
    // A press and a release on the middle of a node's rect.
    void Tap(Platform::Node& node) {
        const auto corners = node.GetRectTransform()->GetWorldCorners();
        const Platform::Vector2 middle{(corners[0].x + corners[2].x) / 2,
                                       (corners[0].y + corners[2].y) / 2};
        for (auto kind :
             {Platform::InputEventKind::PointerDown, Platform::InputEventKind::PointerUp}) {
            input_->Queue().Push(Platform::InputEvent::Pointer(kind, 0, middle));
            Frames(2);
        }
    }
    // Writes the last frame and checks it is a full, drawn screen of at least that many colours.
    Platform::Image Shot(const std::string& name, std::size_t minColours = 400) {
        std::optional<Platform::Image> frame = backend_->ReadLastFrame();
        EXPECT_TRUE(frame.has_value());
        if (!frame) return Platform::Image();
        const std::filesystem::path file = ScreenshotFolder() / (name + ".png");
        EXPECT_TRUE(Platform::WritePng(*frame, file)) << file;
        const std::optional<Platform::Image> written = Platform::ReadPng(file);
        EXPECT_TRUE(written.has_value()) << file;
        if (written) {
            EXPECT_EQ(written->Width(), kWidth);
            EXPECT_EQ(written->Height(), kHeight);
        }
        std::set<std::uint32_t> colors;
        for (int y = 0; y < frame->Height(); y += 2) {
            for (int x = 0; x < frame->Width(); x += 2) {
                const Platform::Color c = frame->PixelAt(x, y);
                colors.insert((c.r << 16) | (c.g << 8) | c.b);
            }
        }
        // Text, icons, switches and the gradient: far more than a blank or half-drawn frame.
        EXPECT_GT(colors.size(), minColours) << name << ": " << colors.size() << " colours";
        return *frame;
    }
    // The shown labels under the node keep their words and numbers whole, stay inside their
    // boxes and clear of the sides of the pictures they stand on; reward amounts stand clear of
    // their icons.
    static void ExpectTextsFit(const Platform::Node& root, const std::string& what) {
        for (const auto& misfit :
             {CutLabels(root), LoneNumberLabels(root), OverflowingLabels(root), CrampedLabels(root),
              CoveredRewardIcons(root), WideLabels(root)}) {
            EXPECT_EQ(misfit, std::vector<std::string>{}) << what;
        }
    }
    // The same for the screen shown now.
    void ExpectShownTextsFit(const std::string& what) {
        const auto* screen = Current<ZazeZode::UI::BaseScreen>();
        ASSERT_NE(screen, nullptr) << what;
        ExpectTextsFit(screen->GetNode(), what);
    }
    // A label's text in English and in Russian.
    struct Texts {
        std::string en;
        std::string ru;
    };
    // Opens the screen in both languages, checks the label at labelPath, shoots it as
    // "<name>_<language>", checks that its texts fit their labels and closes it again.
    template <class Screen>
    void ShootBoth(
        const std::string& name, const ZazeZode::Core::ScreenKey& key,
        const std::function<std::shared_ptr<const ZazeZode::Core::IScreenParams>()>& params,
        const std::string& labelPath, const Texts& texts) {
        auto screens = Resolve<ZazeZode::Core::IScreenSystem>();
        auto localization = Resolve<ZazeZode::Core::ILocalizationManager>();
        ASSERT_TRUE(screens && localization);
        for (const char* language : {"en", "ru"}) {
            localization->SetLanguage(language);
            Frames(3);
            Platform::Forget(screens->ShowScreen(key, true, params()));
            ASSERT_TRUE(StepUntil([&] { return Current<Screen>() != nullptr; })) << name;
            Frames(30);
            Screen& screen = *Current<Screen>();
            Platform::Node* node = screen.GetNode().Find(labelPath);
            ASSERT_NE(node, nullptr) << labelPath;
            auto* label = node->GetComponent<Platform::TextLabel>();
            ASSERT_NE(label, nullptr) << labelPath;
            EXPECT_EQ(label->Text(), std::string(language) == "en" ? texts.en : texts.ru) << name;
            Shot(name + "_" + language);
            ExpectTextsFit(screen.GetNode(), name + " in " + language);
            Platform::Forget(screens->CloseScreen(key, true));
            ASSERT_TRUE(StepUntil([&] { return Current<Screen>() == nullptr; }));
        }
    }
    Platform::EngineHost& Host() { return run_->Host(); }
    // Through the program's quit path, which saves as a phone would.
    void Quit() {
        run_->Host().RequestQuit();
        while (run_->Host().Step()) {
        }
    }

private:
    DevServer::BackgroundDevServer server_;
    Platform::IRenderBackend* backend_ = nullptr;
    std::shared_ptr<Platform::Input> input_;
    std::optional<TestSupport::ProgramRun> run_;
};

}  // namespace Bunker
