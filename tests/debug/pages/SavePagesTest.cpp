// The framework's save pages: the save exchange's import and export with their notices, the
// name checked before anything is sent, and the switch that suppresses saving.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/save/ISaveExchangeManager.h"
#include "core/save/DefaultSaveSuppressor.h"
#include "debug/pages/SaveDebugPage.h"
#include "debug/pages/SaveExchangePage.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/debug/DebugMenuFixture.h"
#include "tests/debug/PageDriver.h"
#include "tests/support/RecordingScreenSystem.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/NotificationScreenParams.h"

namespace DebugTests {
namespace {

using ZazeZode::Common::Utils::AsyncResult;

// Notes each request as "export name" or "import name" and replies with whatever answer holds at
// that moment. A test steers the page's success and failure paths by setting answer before a
// press.
class FakeExchange final : public ZazeZode::Core::ISaveExchangeManager {
public:
    std::vector<std::string> calls;
    // A default result means success; tests put it back this way after a failure.
    AsyncResult<> answer;

    Platform::Task<AsyncResult<>> Export(std::string saveName) override {
        calls.push_back("export " + saveName);
        // A copy of the member is returned, so changing answer later can't alter a reply already
        // given. The name is taken by value, so the coroutine owns it for as long as it runs.
        co_return answer;
    }
    Platform::Task<AsyncResult<>> Import(std::string saveName) override {
        calls.push_back("import " + saveName);
        co_return answer;
    }
};

// One container serves both save pages, and each test opens the page it needs. The fakes stay
// reachable as members, so the tests can see what was sent, shown, saved or suppressed.
class SavePagesTest : public TestSupport::LoopTest {
protected:
    SavePagesTest() {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(exchange_).As<ZazeZode::Core::ISaveExchangeManager>();
        builder.RegisterInstance(screens_).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(saves_).As<ZazeZode::Core::ISaveManager>();
        builder.RegisterInstance(suppressor_);
        container_ = builder.Build();
    }
    ~SavePagesTest() override { container_->Dispose(); }

    // The notices shown, as "title / description".
    std::vector<std::string> Notices() const {
        std::vector<std::string> notices;
        // Looks only at what was passed to the notification screen, in the order it was shown, so
        // tests can compare by position.
        for (const auto& params : screens_->ParamsOf<ZazeZode::UI::NotificationScreenParams>(
                 ZazeZode::UI::CoreScreenKeys::NotificationOrder::NotificationScreen)) {
            notices.push_back(params->Title + " / " + params->Description);
        }
        return notices;
    }

    std::shared_ptr<FakeExchange> exchange_ = std::make_shared<FakeExchange>();
    std::shared_ptr<TestSupport::RecordingScreenSystem> screens_ =
        std::make_shared<TestSupport::RecordingScreenSystem>();
    std::shared_ptr<CountingSaveManager> saves_ = std::make_shared<CountingSaveManager>();
    std::shared_ptr<ZazeZode::Core::DefaultSaveSuppressor> suppressor_ =
        std::make_shared<ZazeZode::Core::DefaultSaveSuppressor>();
    std::shared_ptr<Platform::Container> container_;
};

TEST_F(SavePagesTest, ExportAndImportShowWhatTheSaveExchangeAnswered) {
    using ZazeZode::Modules::SaveExchange::Debug::SaveExchangePage;
    auto page = OpenPage<SaveExchangePage>(*container_);
    EXPECT_EQ(CellTexts(*page),
              (std::vector<std::string>{"Debug/SAVE_NAME", "[Debug/IMPORT | Debug/EXPORT]"}));
    // The dot in the name is allowed, as the name has other characters too.
    Type(*page, "Debug/SAVE_NAME", "tester.1");

    Press(*page, "Debug/EXPORT");
    // The answer is switched between presses to get four cases: export succeeds, export fails,
    // import fails, import succeeds.
    exchange_->answer = AsyncResult<>::Failure(404, "no server");
    Press(*page, "Debug/EXPORT");
    Press(*page, "Debug/IMPORT");
    exchange_->answer = AsyncResult<>();
    Press(*page, "Debug/IMPORT");
    Frame();
    EXPECT_EQ(exchange_->calls, (std::vector<std::string>{"export tester.1", "export tester.1",
                                                          "import tester.1", "import tester.1"}));
    // Four requests give three notices. On failure the error code goes into the title and the
    // exchange's message is appended to the description.
    EXPECT_EQ(Notices(),
              (std::vector<std::string>{"Debug/SUCCESS / Debug/EXPORTED",
                                        "Debug/ERROR_CODE 404 / Debug/NOT_EXPORTED no server",
                                        "Debug/ERROR_CODE 404 / Debug/NOT_IMPORTED no server"}))
        << "a working import quits and shows nothing";
}

TEST_F(SavePagesTest, ANameTheSaveExchangeWouldRefuseIsNeverSent) {
    using ZazeZode::Modules::SaveExchange::Debug::SaveExchangePage;
    auto page = OpenPage<SaveExchangePage>(*container_);
    // Each name breaks the rule in its own way: empty, dots only, a slash, a blank and a line
    // break.
    for (const char* name : {"", "..", "../Save", "a b", "x\ny"}) {
        Type(*page, "Debug/SAVE_NAME", name);
        Press(*page, "Debug/IMPORT");
        Press(*page, "Debug/EXPORT");
    }
    Frame();
    EXPECT_TRUE(exchange_->calls.empty());
    // Five names times two buttons: every refused press gives a notice of its own, so the user
    // learns why nothing happened.
    ASSERT_EQ(Notices().size(), 10U);
    // Import is pressed first, so notice 0 belongs to importing the empty name. The refusal
    // carries code 1 and comes from the page, as the exchange was never called.
    EXPECT_EQ(
        Notices()[0],
        "Debug/ERROR_CODE 1 / Debug/NOT_IMPORTED A save name is 1 to 128 letters, digits, '_', "
        "'.' or '-', not dots only");
}

TEST_F(SavePagesTest, TheSaveSwitchHoldsSavingBackAndTheButtonSavesAtOnce) {
    using ZazeZode::Modules::Save::Debug::SaveDebugPage;
    // Set before the page opens, so the switch can only be right if the page reads the suppressor
    // while building it.
    suppressor_->SetSaveSuppressed(true);
    auto page = OpenPage<SaveDebugPage>(*container_);
    Platform::DebugCell& toggle = *CellNamed(*page, "Debug/SUPPRESS_SAVE");
    EXPECT_TRUE(toggle.value) << "shows the suppressor as it is";
    // Off and then on again, so both directions are seen to reach the suppressor and it is left on
    // for the press below.
    page->SetSwitch(toggle.id, false);
    EXPECT_FALSE(suppressor_->IsSaveSuppressed());
    page->SetSwitch(toggle.id, true);
    EXPECT_TRUE(suppressor_->IsSaveSuppressed());
    // Saving is suppressed at this point, yet the button still reaches the save manager. The count
    // of 1 also shows that flipping the switch saved nothing.
    Press(*page, "Debug/FORCE_SAVE");
    EXPECT_EQ(saves_->saves, 1);
}

}  // namespace
}  // namespace DebugTests
