// The online modules' screens in the running program's composition, headless, against the
// development backend served in-process: the bonus-code and player register sheets open by
// their keys and draw in both languages, redeem and refuse codes, check nicks and send the
// profile; the promotion strip lists the backend's banners with their icons. The pictures are
// kept for review in the temporary folder's "bunker-online-screens".

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "app/CompositionSettings.h"
#include "app/CoreComposition.h"
#include "common/random/ScriptedRandomGenerator.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/gameserver/IGameServerManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/start/AppController.h"
#include "platform/assets/AssetManager.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/engine/EngineHost.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/render/Png.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "services/codes/BonusCodeScreen.h"
#include "services/gameserver/GameServerModuleScreenKeys.h"
#include "services/gameserver/PlayerRegisterScreen.h"
#include "services/promotion/TWGamesContainer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"
#include "tools/devserver/BackgroundDevServer.h"
#include "ui/screens/NotificationScreen.h"
#include "ui/screens/ScreenSystem.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;
using Modules::GameServer::GameServerModuleScreenKeys;
using Modules::GameServer::PlayerRegisterScreen;
using Modules::KALDOCodes::BonusCodeScreen;
using Modules::Settings::SettingsModuleScreenKeys;

// Runs the whole program without a window against a backend served from the same process, and
// works the bonus-code sheet, the register sheet and the promotion strip. Program joins the
// pieces: a temporary folder, the backend that keeps its data there, a software surface to draw
// on, and a run pointed at the backend's address. Loading, requests and screen changes finish over
// frames, so its helpers step the host until a task or condition is done. The fixture makes a new
// Program for each test, so a redeemed code or a sent profile does not carry over to the next.
const fs::path kContent = TestSupport::SourcePath("content");

DevServer::DevServerOptions BackendOptions(const fs::path& dataDir) {
    DevServer::DevServerOptions options;
    options.dataDir = dataDir;
    // The program is given the same content folder, so both sides work from the same data.
    options.contentDir = kContent;
    options.fixedTime = 1'700'000'000;
    return options;
}

// The program, started headless against the backend.
class Program {
public:
    // The backend comes first, because the settings below need its address; the run is therefore
    // made in the body and not in this list.
    Program() : backend_(BackendOptions(data_.Path() / "backend")) {
        std::string failure;
        auto surface = Platform::SoftwareSurface::Create(540, 960, failure);
        EXPECT_TRUE(surface) << failure;
        auto render = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
        // Taken before the backend object is moved into the run, which then owns it. The pointer
        // is good for as long as run_ holds that run.
        drawn_ = render.get();
        CompositionSettings settings;
        settings.contentDir = kContent;
        // A sibling of the backend's folder, so the files of the two sides stay apart.
        settings.dataDir = data_.Path() / "game";
        settings.backendUrl = backend_.Url();
        settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
        settings.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
        settings.quitApplication = [] {};
        run_.emplace(settings, std::move(render));
        drawn_->SetFrameCapture(true);
    }

    // Stops after thirty seconds of real time, or at once when the host can no longer step. In the
    // timed case the condition is asked once more at the end, so one that came true during the
    // last step still counts.
    bool StepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < until) {
            if (!run_->Host().Step()) return false;
        }
        return done();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(run_->Host().Step());
    }
    bool Started() {
        return StepUntil([this] { return run_->Controller().IsInit(); });
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return run_->Find<T>();
    }
    std::shared_ptr<Core::IBaseScreen> Current() {
        return Resolve<UI::ScreenSystem>()->CurrentScreen();
    }
    // Gives null when the screen does not finish opening in time or is of another type, so callers
    // must check the result. The forty frames after opening let the screen be drawn before a test
    // takes its picture.
    template <class T>
    T* Show(const Core::ScreenKey& key) {
        Platform::Task<std::shared_ptr<Core::IBaseScreen>> shown =
            Resolve<UI::ScreenSystem>()->ShowScreen(key);
        if (!StepUntil([&] { return shown.IsCompleted(); })) return nullptr;
        Steps(40);
        return dynamic_cast<T*>(shown.Result().get());
    }
    // Returns once the closing task is done, so the next Show does not overlap with it.
    void Close(const Core::ScreenKey& key) {
        Platform::Task<> closed = Resolve<UI::ScreenSystem>()->CloseScreen(key, true);
        EXPECT_TRUE(StepUntil([&] { return closed.IsCompleted(); }));
    }
    // Writes the frame and gives its number of distinct colours.
    std::size_t Shoot(const std::string& name) {
        std::optional<Platform::Image> frame = drawn_->ReadLastFrame();
        if (!frame) return 0;
        EXPECT_EQ(frame->Width(), 540);
        EXPECT_EQ(frame->Height(), 960);
        const fs::path folder = fs::temp_directory_path() / "bunker-online-screens";
        fs::create_directories(folder);
        EXPECT_TRUE(Platform::WritePng(*frame, folder / (name + ".png")));
        std::set<std::uint32_t> colours;
        const std::vector<std::uint8_t>& pixels = frame->Pixels();
        // A pixel takes four bytes and the fourth is left out of the colour. Bytes 255, 128, 0
        // give 16711680 + 32768 + 0 = 16744448, so two pixels that differ just in their fourth
        // byte count as one colour. The bound keeps all the reads inside the buffer.
        for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
            colours.insert(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
        }
        return colours.size();
    }

private:
    // The order of these members matters: the backend is built from this folder's path, and
    // destruction goes the other way, so the run ends first, then the backend, then the folder
    // object.
    TestSupport::TempDir data_;
    DevServer::BackgroundDevServer backend_;
    // Borrowed from the run, which owns the render backend.
    Platform::IRenderBackend* drawn_ = nullptr;
    std::optional<TestSupport::ProgramRun> run_;
};

class OnlineScreensTest : public ::testing::Test {
protected:
    // The tests need the services and the main screen of an initialised program, so a failed start
    // ends the test here.
    void SetUp() override { ASSERT_TRUE(program_.Started()); }
    Program program_;
};

TEST_F(OnlineScreensTest, TheSheetsAndTheStripDrawInBothLanguages) {
    auto localization = program_.Resolve<Core::ILocalizationManager>();
    ASSERT_TRUE(localization);
    // The strip stands in for the settings screen's holder, on the main screen.
    auto assets = program_.Resolve<Platform::AssetManager>();
    Platform::AssetHandle<Platform::Prefab> strip =
        assets->LoadAsync<Platform::Prefab>("prefabs/online/TWGamesContainer");
    // The load is not blocked on; it finishes while the host steps, so the task is polled between
    // frames.
    Platform::Task<std::shared_ptr<Platform::Prefab>> loaded = strip.Wait();
    ASSERT_TRUE(program_.StepUntil([&] { return loaded.IsCompleted(); }));
    auto* main = dynamic_cast<UI::BaseScreen*>(program_.Current().get());
    ASSERT_NE(main, nullptr);
    Platform::InstantiateParams params;
    params.parent = &main->GetNode();
    // Gives the strip's components the program's own services, which the strip needs to fetch its
    // banners.
    params.resolver = program_.Resolve<Platform::IObjectResolver>().get();
    Platform::Node& holder = loaded.Result()->Instantiate(params);
    auto* games = holder.GetComponent<Modules::TWGames::TWGamesContainer>();
    ASSERT_NE(games, nullptr);
    games->Init();
    games->OnShow();
    // Three is the number of banners the development backend lists.
    ASSERT_TRUE(program_.StepUntil([&] { return games->Items().size() == 3; }));
    // The items are counted as soon as they exist; sixty more frames give their icons time to
    // arrive and be drawn.
    program_.Steps(60);

    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        // The strip is already up when the language changes, so the promotion picture shows it
        // switching in place, while the two sheets are opened afterwards.
        localization->SetLanguage(language);
        program_.Steps(2);
        // An empty frame has a single colour, so more than 200 shows that a real picture was drawn
        // without comparing it with a stored one.
        EXPECT_GT(program_.Shoot(std::string("promotion_") + language), 200u);

        auto* bonus =
            program_.Show<BonusCodeScreen>(SettingsModuleScreenKeys::AlertOrder::BonusCode);
        ASSERT_NE(bonus, nullptr);
        EXPECT_TRUE(bonus->IsShowed());
        EXPECT_GT(program_.Shoot(std::string("bonus_code_") + language), 200u);
        program_.Close(SettingsModuleScreenKeys::AlertOrder::BonusCode);

        auto* profile = program_.Show<PlayerRegisterScreen>(
            GameServerModuleScreenKeys::AlertOrder::PlayerRegister);
        ASSERT_NE(profile, nullptr);
        EXPECT_FALSE(profile->PickersUnfolded());
        profile->nickField->SetText("Scout");
        // Called directly after the text is set, so the pickers unfold without depending on when
        // the field reports its change.
        profile->NickCheck("Scout");
        program_.Steps(30);
        EXPECT_TRUE(profile->PickersUnfolded());
        EXPECT_GT(program_.Shoot(std::string("player_register_") + language), 200u);
        program_.Close(GameServerModuleScreenKeys::AlertOrder::PlayerRegister);
    }
}

TEST_F(OnlineScreensTest, TheBonusSheetRedeemsATypedCodeOnceAndShowsTheCodeOfAFailure) {
    auto currencies = program_.Resolve<Core::ICurrencyManager>();
    // The starting amount, so that the check after redeeming can be exact: one reward of 1000, not
    // two.
    const double gold = currencies->GetAmount(Game::CurrencyKeys::Gold);
    auto* bonus = program_.Show<BonusCodeScreen>(SettingsModuleScreenKeys::AlertOrder::BonusCode);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->inputField->Text(), "") << "a headless run has no clipboard";
    EXPECT_TRUE(bonus->inputField->IsFocused()) << "the field takes the keyboard at once";
    EXPECT_EQ(bonus->inputField->CurrentState(), UI::StateExtendedInputField::State::Active);
    bonus->inputField->SetText("GOLD1000");
    bonus->applyButton->SimulateClick();
    // No frame is stepped between the clicks, so the second one comes while the first request is
    // still open. If it were sent and rewarded as well, the total below would be 2000 higher and
    // not 1000.
    bonus->applyButton->SimulateClick();
    EXPECT_TRUE(bonus->IsLoaderActive());
    EXPECT_EQ(bonus->CurrentState(), BonusCodeScreen::State::Loading);
    ASSERT_TRUE(program_.StepUntil([&] { return !bonus->IsShowed(); }))
        << "a redeemed code closes it";
    EXPECT_EQ(currencies->GetAmount(Game::CurrencyKeys::Gold), gold + 1000.0) << "redeemed once";

    // The first text has spaces and a mark, the second is made of letters and digits alone; they
    // end in different codes, -1 and 3, and both must leave the same error on the sheet.
    const struct {
        const char* text;
        const char* description;
    } failures[] = {{"not a code!", "Error code: -1"}, {"NOSUCH1", "Error code: 3"}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.text);
        bonus = program_.Show<BonusCodeScreen>(SettingsModuleScreenKeys::AlertOrder::BonusCode);
        ASSERT_NE(bonus, nullptr);
        bonus->inputField->SetText(failure.text);
        bonus->applyButton->SimulateClick();
        // The notifications of the cases before may still be queued ahead of this one.
        UI::NotificationScreen* notice = nullptr;
        ASSERT_TRUE(program_.StepUntil([&] {
            notice = dynamic_cast<UI::NotificationScreen*>(program_.Current().get());
            return notice != nullptr && notice->description->Text() == failure.description;
        }));
        EXPECT_EQ(notice->title->Text(), "Code Activation Failed");
        // The sheet stays open under the notification, so its own error state can be read while
        // the notice is the current screen.
        EXPECT_TRUE(bonus->errorView->IsError());
        EXPECT_EQ(bonus->inputField->CurrentState(), UI::StateExtendedInputField::State::Error);
        EXPECT_TRUE(bonus->errorView->errorTextContainer->ActiveSelf());
        EXPECT_EQ(bonus->errorView->errorText->Text(), "This code is not valid");
        EXPECT_TRUE(bonus->inputField->Interactable());
        EXPECT_FALSE(bonus->IsLoaderActive());
        EXPECT_EQ(bonus->inputField->Text(), failure.text) << "the text stays";
        // The checks that follow run without a step, so the change of text itself has to clear the
        // error.
        bonus->inputField->SetText("X");
        EXPECT_FALSE(bonus->errorView->IsError()) << "typing clears the error";
        EXPECT_NE(bonus->inputField->CurrentState(), UI::StateExtendedInputField::State::Error);
        EXPECT_FALSE(bonus->errorView->errorTextContainer->ActiveSelf());
        // Closed between the cases, so that each one starts with the sheet opened anew. The sheet
        // object is still read afterwards and so must outlive its closing.
        program_.Close(SettingsModuleScreenKeys::AlertOrder::BonusCode);
        EXPECT_FALSE(bonus->inputField->IsFocused()) << "hiding gives the keyboard up";
    }
}

TEST_F(OnlineScreensTest, TheRegisterSheetChecksTheNickAndSendsTheChosenProfile) {
    auto* profile =
        program_.Show<PlayerRegisterScreen>(GameServerModuleScreenKeys::AlertOrder::PlayerRegister);
    ASSERT_NE(profile, nullptr);
    UI::ErrorInputView& error = *profile->errorView;
    // Two nodes share the button's place: apply shows when the nick can be sent, inactive when it
    // cannot. The loop checks that exactly one of them is active.
    Platform::Node& apply = profile->applyButton->GetNode();
    Platform::Node& inactive = *profile->errorButton;
    EXPECT_FALSE(apply.ActiveSelf()) << "an empty nick cannot be sent";
    // The length is not counted in bytes: the Russian nick has 13 characters but 10 * 2 + 3 = 23
    // bytes of UTF-8 and is valid, while the last has 16 of each and is refused. Two characters
    // are too few and three are enough. A nick that is too long still unfolds the pickers,
    // although it cannot be sent.
    const struct {
        const char* nick;
        bool lengthError;
        bool valid;
        bool unfolds;
    } cases[] = {
        {"Al", false, false, false},
        {"Ann", false, true, true},
        {"Жанна-Мария12", true, true, true},
        {"SixteenLetters16", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nick);
        // Folds the pickers again, so that what is seen afterwards comes from this nick and not
        // from the case before.
        profile->SetPickers(false, true);
        profile->LengthCheck(c.nick);
        EXPECT_EQ(error.IsError(), c.lengthError);
        // Runs after the length check and can undo its error: the 16-character nick raises one
        // above, and here it is cleared while the apply button stays off.
        profile->NickCheck(c.nick);
        EXPECT_EQ(apply.ActiveSelf(), c.valid);
        EXPECT_EQ(inactive.ActiveSelf(), !c.valid);
        EXPECT_EQ(profile->PickersUnfolded(), c.unfolds);
        EXPECT_EQ(error.IsError(), !c.unfolds) << "only a short nick is an error at the end";
    }

    // The random icon can be any of them, the last one too.
    Modules::GameServer::IconSelectorContainer& icons = *profile->iconSelector;
    // The scripted generator hands out 5 and records how it was asked. "Next(0, 6)" has an
    // exclusive upper end, so the draw covers 0 to 5, and 5 is the last of six icons.
    Common::ScriptedRandomGenerator random({5});
    icons.Random(&random);
    EXPECT_EQ(icons.SelectedIndex(), 5);
    EXPECT_EQ(random.Draws(), std::vector<std::string>{"Next(0, 6)"});
    icons.Next();
    EXPECT_EQ(icons.SelectedIndex(), 0) << "next wraps round";
    // Going back from 0 wraps to 5, which is also the icon that the stored profile must show at
    // the end.
    icons.Previous();
    EXPECT_EQ(icons.SelectedIndex(), 5);

    // The loop passed its nicks straight to the checks and left the field alone, so the field has
    // to be filled before the profile is sent.
    profile->nickField->SetText("Scout");
    profile->NickCheck("Scout");
    program_.Steps(1);
    profile->applyButton->SimulateClick();
    ASSERT_TRUE(program_.StepUntil([&] { return !profile->IsShowed(); }));
    auto server = program_.Resolve<Core::IGameServerManager>();
    std::shared_ptr<Core::ILocalPlayerInfo> player = server->LocalPlayer();
    ASSERT_TRUE(player);
    // The profile is read back from the server and not from the sheet, so the checks cover what
    // was really stored.
    Platform::Task<Common::Utils::AsyncResult<Core::IGameServerManager::Players>> read =
        server->GetPlayersAsync({player->PlayerId()});
    ASSERT_TRUE(program_.StepUntil([&] { return read.IsCompleted(); }));
    // One id was asked for, so one player must come back; the check also guards the index below.
    ASSERT_EQ(read.Result().Result().size(), 1u);
    const Core::IServerPlayerInfo& stored = *read.Result().Result()[0];
    EXPECT_EQ(stored.Nick(), "Scout");
    EXPECT_EQ(stored.Icon().Id(), 5);
    EXPECT_EQ(stored.Country(), "us") << "the first country stands at the slot";
}

}  // namespace
}  // namespace Bunker
