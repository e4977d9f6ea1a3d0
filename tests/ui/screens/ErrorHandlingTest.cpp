#include <gtest/gtest.h>

#include <map>

#include "common/utils/ErrorCodes.h"
#include "core/contracts/app/IErrorHandler.h"
#include "core/contracts/app/IErrorHandlerSelector.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/Subject.h"
#include "tests/ui/screens/ScreenFixtures.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/ErrorScreen.h"

namespace ScreensTests {
namespace {

using Common::Utils::AsyncResult;

class FakeLocalization final : public Core::ILocalizationManager {
public:
    Platform::Observable<std::string> OnChangeLanguage() const override {
        return changed_.AsObservable();
    }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en"}; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    bool HasTranslation(const std::string& key) const override { return terms.count(key) > 0; }
    std::optional<std::string> Get(const std::string& key, Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>&) const override {
        auto found = terms.find(key);
        if (found == terms.end()) return std::nullopt;
        return found->second;
    }
    void SetLanguage(const std::string&) override {}

    std::map<std::string, std::string> terms{
        {"ERR_T", "Default title"}, {"ERR_D", "Default description"}, {"ERR_A", "Retry"}};

private:
    Platform::Subject<std::string> changed_;
};

// Counts the failures it is handed.
class CountingHandler final : public Core::IErrorHandler {
public:
    explicit CountingHandler(std::int64_t code) : code_(code) {}
    std::int64_t ErrorCode() const override { return code_; }
    Platform::Task<Core::ErrorHandleResult> Execute(AsyncResult<>) override {
        ++calls;
        co_return Core::ErrorHandleResult::Exit;
    }
    int calls = 0;

private:
    std::int64_t code_;
};

class ErrorHandlingTest : public ScreenWorld {
protected:
    void AddErrorScreen() {
        std::shared_ptr<Platform::Node> view =
            Platform::Node::Create("Error", Platform::TransformKind::Rect);
        view->AddComponent<Platform::CanvasGroup>();
        auto& screen = view->AddComponent<ErrorScreen>();
        std::shared_ptr<Platform::Node> content =
            Platform::Node::Create("Content", Platform::TransformKind::Rect);
        content->SetParent(view.get(), false);
        content->GetRectTransform()->SetSizeDelta({600.0F, 400.0F});
        screen.moveRoot = content->GetRectTransform();
        auto label = [&](const std::string& name) {
            std::shared_ptr<Platform::Node> node =
                Platform::Node::Create(name, Platform::TransformKind::Rect);
            node->SetParent(content.get(), false);
            return &node->AddComponent<Platform::TextLabel>();
        };
        screen.headerText = label("Header");
        screen.descriptionText = label("Description");
        screen.acceptButtonText = label("AcceptLabel");
        screen.acceptButton = &content->AddComponent<Platform::Button>();
        screen.titleKey = "ERR_T";
        screen.descriptionKey = "ERR_D";
        screen.acceptButtonKey = "ERR_A";
        screens_->SetScreens({std::make_shared<ReferenceScreenElement>(
            CoreScreenKeys::AlertErrorOrder::ErrorAlert, "ErrorAlert", kAlert,
            Platform::Prefab::FromNode(*view, "Error"))});
    }

    void StartWith(std::shared_ptr<CountingHandler> other = nullptr) {
        Start([&](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(localization_).As<Core::ILocalizationManager>();
            if (other) builder.RegisterInstance(other).As<Core::IErrorHandler>();
        });
        selector_ = container_->Resolve<Core::IErrorHandlerSelector>();
    }

    ErrorScreen* Alert() const {
        auto found = system_->FindScreenByKey(CoreScreenKeys::AlertErrorOrder::ErrorAlert);
        return dynamic_cast<ErrorScreen*>(found.get());
    }
    static void Press(ErrorScreen* alert) { alert->acceptButton->Press(); }

    std::shared_ptr<FakeLocalization> localization_ = std::make_shared<FakeLocalization>();
    std::shared_ptr<Core::IErrorHandlerSelector> selector_;
};

TEST_F(ErrorHandlingTest, ASuccessOrAnUnhandledCodeGoesOn) {
    AddErrorScreen();
    auto other = std::make_shared<CountingHandler>(-3);
    StartWith(other);
    EXPECT_EQ(Await(selector_->Execute(AsyncResult<>())), Core::ErrorHandleResult::None);
    EXPECT_EQ(Await(selector_->Execute(AsyncResult<>::Failure(-99, "odd"))),
              Core::ErrorHandleResult::None);
    EXPECT_EQ(other->calls, 0);
    EXPECT_EQ(Await(selector_->Execute(AsyncResult<>::Failure(-3, "mine"))),
              Core::ErrorHandleResult::Exit);
    EXPECT_EQ(other->calls, 1);
}

TEST_F(ErrorHandlingTest, AnInternetProblemShowsTheAlertAndRetriesOnceItIsClosed) {
    AddErrorScreen();
    StartWith();
    Platform::Task<Core::ErrorHandleResult> answer =
        selector_->Execute(AsyncResult<>::Failure(Common::ErrorCodes::InternetProblem, "offline"));
    Seconds(1.0);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_TRUE(Alert()->IsShowed());
    EXPECT_EQ(Alert()->headerText->Text(), "Default title");
    EXPECT_EQ(Alert()->descriptionText->Text(), "Default description");
    EXPECT_EQ(Alert()->acceptButtonText->Text(), "Retry");
    EXPECT_FALSE(answer.IsCompleted()) << "waits for the player";

    Press(Alert());
    Seconds(1.0);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), Core::ErrorHandleResult::Retry);
}

TEST_F(ErrorHandlingTest, WithoutAnErrorScreenTheHandlerLogsAndGoesOn) {
    StartWith();
    Platform::LogCapture capture;
    Platform::Task<Core::ErrorHandleResult> answer =
        selector_->Execute(AsyncResult<>::Failure(Common::ErrorCodes::InternetProblem, "offline"));
    Seconds(0.25);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), Core::ErrorHandleResult::None);
    EXPECT_TRUE(capture.Contains("[InternetProblemHandler] The error alert is not configured"));
}

TEST_F(ErrorHandlingTest, GivenTextsWinAndTheAcceptButtonRunsItsHandlerOnceThenCloses) {
    AddErrorScreen();
    StartWith();
    int clicks = 0;
    Await(system_->ShowScreen(
        CoreScreenKeys::AlertErrorOrder::ErrorAlert, false,
        std::make_shared<ErrorScreenParam>("Own title", "", "", [&] { ++clicks; })));
    EXPECT_EQ(Alert()->headerText->Text(), "Own title");
    EXPECT_EQ(Alert()->descriptionText->Text(), "Default description");
    ErrorScreen* alert = Alert();
    Press(alert);
    Press(alert);  // the second press reaches a screen that is closing: its clicks have ended
    Seconds(1.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(alert->IsShowed());
    EXPECT_EQ(system_->CurrentScreen(), nullptr);
}

}  // namespace
}  // namespace ScreensTests
