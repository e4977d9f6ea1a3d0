#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/net/WebClient.h"
#include "services/codes/KALDOCodeValidator.h"
#include "services/codes/KALDOCodesManager.h"
#include "services/codes/KALDOCodesModuleConfig.h"
#include "services/codes/KALDOCodesNetwork.h"
#include "services/kaldo/KALDOConnectionConfig.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::Modules::KALDOCodes;
using Core::DataValidationType;
using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

std::shared_ptr<KALDOCodesModuleConfig> Settings() {
    auto config = std::make_shared<KALDOCodesModuleConfig>();
    config->CodeKey = "code";
    config->BonusLinkPatterns = {
        R"(^game://bonus\?(?:.*&)?code=(?<code>[A-Za-z0-9]*))",
        R"(^https://nocode\.example/)",
        R"(^https://site\.example/b/(?<code>[A-Z0-9]+))",
        "(unclosed",
    };
    config->BonusCodePatterns = {"^[A-Z0-9]{6,12}$"};
    config->PromoCodes = std::vector<std::string>{"Summer", ""};
    return config;
}

TEST(KALDOCodeValidatorTest, TextsAreLinksCodesOrNothingByThePatterns) {
    Platform::LogCapture log;
    const KALDOCodeValidator validator(Settings());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Pattern \"(unclosed\" left out"));
    const struct {
        const char* text;
        DataValidationType type;
    } cases[] = {
        {"", DataValidationType::None},
        {"game://bonus?x=1&code=ABC", DataValidationType::Link},
        {"GAME://bonus?code=ABC", DataValidationType::None},
        {"ABC123", DataValidationType::Code},
        {"abc123", DataValidationType::None},
        {"ABC12", DataValidationType::None},
        {"SUMMER", DataValidationType::Code},
        {"summer", DataValidationType::Code},
        {"winter", DataValidationType::None},
        {"КОДКОД", DataValidationType::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validator.ValidateCodeOrLink(c.text), c.type) << "'" << c.text << "'";
    }
}

TEST(KALDOCodeValidatorTest, TheCodeOfALinkIsItsNamedGroupFromTheFirstPatternWithOne) {
    const KALDOCodeValidator validator(Settings());
    const struct {
        const char* link;
        std::optional<std::string> code;
    } cases[] = {
        {"game://bonus?a=b&code=XYZ789", "XYZ789"},
        {"game://bonus?code=", std::nullopt},
        {"https://nocode.example/anything", std::nullopt},
        {"https://site.example/b/Q1W2E3", "Q1W2E3"},
        {"", std::nullopt},
        {"plain text", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(validator.ParseCodeFromLink(c.link), c.code) << c.link;
}

TEST(KALDOCodesManagerTest, TheQueryCodeIsTheValueOfTheFirstExactCodePiece) {
    const struct {
        const char* query;
        const char* code;
    } cases[] = {
        {"a=1&code=ABC123&b=2", "ABC123"},  {"Code=ABC123", ""},     {"code=", ""},
        {"code=A=B&code=ABC123", "ABC123"}, {"code=%41BC", "%41BC"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KALDOCodesManager::CodeOfQuery(c.query), c.code) << c.query;
}

class RecordingAdapter final : public Core::ICodesAdapter {
public:
    explicit RecordingAdapter(bool fails = false) : fails_(fails) {}
    std::vector<Platform::JsonValue> payloads;
    std::shared_ptr<Core::ICodeApplyResult> result = std::make_shared<Core::ICodeApplyResult>();

    Platform::Task<Results> ApplyCodeReward(Platform::JsonValue data) override {
        payloads.push_back(data);
        if (fails_) throw std::runtime_error("broken adapter");
        co_return Results{result};
    }

private:
    bool fails_;
};

class CodesManagerTest : public TestSupport::LoopTest {
protected:
    std::shared_ptr<KALDOCodesManager> Manager(
        std::vector<std::shared_ptr<Core::ICodesAdapter>> adapters) {
        Modules::KALDO::KALDOConnectionSettings settings;
        settings.ApiUrl = server_.Url("/k");
        settings.ApiKey = "KEY";
        auto connection = std::make_shared<Modules::KALDO::KALDOConnectionConfig>(settings);
        return std::make_shared<KALDOCodesManager>(
            std::move(adapters), std::make_shared<KALDOCodesNetwork>(connection, device_), device_,
            std::make_shared<KALDOCodeValidator>(Settings()));
    }
    void Redeem(const std::string& payload) {
        server_.Reply(
            "/k/code/use",
            LoopbackReply{200, R"({"error_code":0,"response":{"action_data":)" + payload + "}}"});
    }
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    std::shared_ptr<TestSupport::FakeDeviceManager> device_ =
        std::make_shared<TestSupport::FakeDeviceManager>();
    TestSupport::LoopbackServer server_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
};

TEST_F(CodesManagerTest, EveryAdapterGetsThePayloadInTurnAndTheCodeIsRecorded) {
    auto first = std::make_shared<RecordingAdapter>();
    auto second = std::make_shared<RecordingAdapter>();
    std::shared_ptr<KALDOCodesManager> manager = Manager({first, second});
    std::vector<std::string> published;
    Platform::Disposable subscription = manager->OnCodeApplied().Subscribe(
        [&](const Core::CodeApplyData& data) { published.push_back(data.Code()); });
    Redeem(R"({"currency":{"name":"Gold","value":5},"debug":true})");

    const Common::Utils::AsyncResult<Core::CodeApplyData> applied =
        Await(manager->ApplyCode("ABC123"));
    ASSERT_TRUE(applied.Success()) << applied.ToString();
    ASSERT_EQ(applied.Result().Results().size(), 2u);
    EXPECT_EQ(applied.Result().Results()[0], first->result);
    EXPECT_EQ(applied.Result().Results()[1], second->result);
    ASSERT_EQ(second->payloads.size(), 1u);
    EXPECT_EQ(second->payloads[0].at("currency").at("value"), 5);
    EXPECT_EQ(published, std::vector<std::string>{"ABC123"});
    ASSERT_EQ(manager->AppliedCodes().size(), 1u);

    const LoopbackRequest request = server_.LastRequest();
    EXPECT_EQ(request.FieldNames(),
              (std::vector<std::string>{"kaldo_key", "app_id", "udid", "code", "kaldo_version",
                                        "os", "rev", "session_id"}));
    EXPECT_EQ(request.Field("code")->Value, "ABC123");
}

TEST_F(CodesManagerTest, AFailedRedeemOrAdapterRecordsNothing) {
    auto adapter = std::make_shared<RecordingAdapter>();
    std::shared_ptr<KALDOCodesManager> manager = Manager({adapter});
    server_.Reply("/k/code/use",
                  LoopbackReply{200, R"({"error_code":3,"error_message":"unknown code"})"});
    Platform::LogCapture log;
    const Common::Utils::AsyncResult<Core::CodeApplyData> refused =
        Await(manager->ApplyCode("NOPE00"));
    EXPECT_EQ(refused.ErrorCode(), 3);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Info, "[KALDOCodesManager] Code apply failed: 3 "));
    EXPECT_TRUE(adapter->payloads.empty());

    std::shared_ptr<KALDOCodesManager> broken =
        Manager({std::make_shared<RecordingAdapter>(true), adapter});
    Redeem("{}");
    const Common::Utils::AsyncResult<Core::CodeApplyData> failed =
        Await(broken->ApplyCode("ABC123"));
    EXPECT_EQ(failed.ErrorCode(), -1);
    EXPECT_TRUE(broken->AppliedCodes().empty());
    EXPECT_TRUE(adapter->payloads.empty()) << "the adapters after a failing one do not run";
}

TEST_F(CodesManagerTest, APendingCodeIsValidatedAndSentOncePerRun) {
    auto adapter = std::make_shared<RecordingAdapter>();
    std::shared_ptr<KALDOCodesManager> manager = Manager({adapter});
    Redeem("{}");
    const struct {
        std::optional<std::string> query;
        const char* message;
    } refused[] = {
        {std::nullopt, "There is no pending query."},
        {"code=", "There is wrong pending code within query"},
        {"Code=ABC123", "There is wrong pending code within query"},
        {"code=abc%27%3B", "There is wrong pending code within query"},
    };
    for (const auto& c : refused) {
        device_->pendingQuery = c.query;
        const Common::Utils::AsyncResult<Core::CodeApplyData> result =
            Await(manager->ApplyPendingQuery());
        EXPECT_EQ(result.ErrorCode(), -1);
        EXPECT_EQ(result.ErrorMessage(), c.message);
    }
    EXPECT_EQ(server_.RequestCount(), 0u);

    device_->pendingQuery = "from=mail&code=ABC123";
    Platform::LogCapture log;
    EXPECT_TRUE(Await(manager->PostInit()).Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "[KALDOCodesManager] Code applied: ABC123"));
    manager->OnPause(true);
    manager->OnPause(false);
    Frames(4);
    EXPECT_EQ(server_.RequestCount(), 1u) << "a link's code is sent once per run";
    EXPECT_EQ(adapter->payloads.size(), 1u);
}

}  // namespace
