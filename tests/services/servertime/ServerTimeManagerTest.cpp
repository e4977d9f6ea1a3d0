/*
 * Tests the server-time client over real HTTP against a loopback server. The client posts a salt
 * as "rand_key", the test's handler signs time, salt and key with MD5, and the manager takes over
 * the time only if the signature and the number are right. A predictable random source makes the
 * salts known in advance, and a scope object puts the fixture's web client in place for the length
 * of a test. Smaller tests cover container registration, reading of the answer and rewriting of
 * the address. When BUNKER_DEVSERVER is defined, the same check also runs against the development
 * backend as a child process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/security/Security.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "platform/net/WebClient.h"
#include "services/servertime/ServerTimeManager.h"
#include "services/servertime/ServerTimeSettings.h"
#include "services/servertime/TimeServerAnswer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Support.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::Services;
using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

// Shared by the manager's settings and the handlers that sign the answers; one test also searches
// the log for it.
constexpr const char* ApiKey = "TestKey0123456789";

// Salts "000000", "111111", ... in turn.
class CountingRandom final : public Common::IRandomRange {
public:
    // Ignores the bounds. A salt takes six draws, so draws 0 to 5 give 0, draws 6 to 11 give 1,
    // and so on; the remainder keeps the value within one hexadecimal digit.
    int Range(int, int) override { return (draws_++ / 6) % 16; }

private:
    int draws_ = 0;
};

// The time is sent as a JSON string, which lets a test send one that is not a number. Nothing is
// escaped, so the arguments must not contain quotes.
std::string Answer(const std::string& time, const std::string& outKey) {
    return R"({"action":"gettime","error_code":0,"response":{"time":")" + time +
           R"(","out_key":")" + outKey + R"("}})";
}

// A request without the field yields an empty salt instead of a null access.
std::string SaltOf(const LoopbackRequest& request) {
    const TestSupport::LoopbackField* field = request.Field("rand_key");
    return field ? field->Value : std::string();
}

class ServerTimeTest : public TestSupport::LoopTest {
protected:
    // A new manager gets its own CountingRandom, so its first request carries the salt "000000"
    // whatever earlier managers have sent.
    std::shared_ptr<ServerTimeManager> Manager(std::string url) {
        ServerTimeSettings settings;
        settings.Url = std::move(url);
        settings.ApiKey = ApiKey;
        return std::make_shared<ServerTimeManager>(
            std::make_shared<ServerTimeModuleConfig>(settings), std::make_shared<CountingRandom>());
    }
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // The service signs with the request's own salt unless told otherwise.
    void Serve(std::function<std::string(const std::string& salt)> answer) {
        // The handler is copied into the server because it is called after Serve has returned.
        // Whatever a test's lambda captures by reference must therefore live until the last
        // request.
        server_.On("/api/gettime", [answer](const LoopbackRequest& request) {
            return LoopbackReply{200, answer(SaltOf(request))};
        });
    }

    TestSupport::LoopbackServer server_;
    Platform::WebClient client_;
    // Declared after the client it refers to, so it is destroyed first.
    Platform::WebClient::Scope clientScope_{client_};
};

TEST_F(ServerTimeTest, AnswersAreTrustedOnlyWithTheirSignature) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> answer;
        bool valid;
    };
    auto sign = [](const std::string& text) { return Common::Security::GenerateMD5(text); };
    const Case cases[] = {
        {"signed",
         [&](const std::string& s) {
             // The signed text is time, salt and key joined without separators, here "1700000000"
             // + "000000" + ApiKey.
             return Answer("1700000000", sign("1700000000" + s + ApiKey));
         },
         true},
        {"upper-case signature",
         [&](const std::string& s) {
             std::string key = sign("1700000000" + s + ApiKey);
             // The cast matters because std::toupper is undefined for negative char values. The
             // row shows that the case of the signature's digits is ignored.
             for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return Answer("1700000000", key);
         },
         true},
        {"signed for another salt",
         [&](const std::string&) {
             // The first request of a new manager carries "000000", so this stands for a correctly
             // signed answer that belongs to another request.
             return Answer("1700000000", sign("1700000000ffffff" + std::string(ApiKey)));
         },
         false},
        {"time not a number",
         [&](const std::string& s) { return Answer("17x", sign("17x" + s + ApiKey)); }, false},
        {"signed with another key",
         [&](const std::string& s) {
             return Answer("1700000000", sign("1700000000" + s + "other"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<ServerTimeManager> manager = Manager(server_.Url("/api/gettime"));
        Serve(c.answer);
        const Common::Utils::AsyncResult<> result = Await(manager->CheckServerTime());
        EXPECT_EQ(result.Success(), c.valid) << result.ToString();
        EXPECT_EQ(manager->IsValid(), c.valid);
        // The kept time is the server's plus the settings' delay: 1700000000 + 10. After a refused
        // answer a new manager still holds 0.
        EXPECT_EQ(static_cast<std::int64_t>(manager->ValidationTime()),
                  c.valid ? 1'700'000'010 : 0);
        if (!c.valid) {
            // A wrong signature and an unreadable time give the same code and text, so the caller
            // cannot tell the reasons apart.
            EXPECT_EQ(result.ErrorCode(), -1);
            EXPECT_EQ(result.ErrorMessage(),
                      "[ServerTimeManager] ValidationServerExceptions. Server answer not correct.");
        }
    }
}

TEST_F(ServerTimeTest, TheRequestCarriesOnlyAFreshSalt) {
    std::shared_ptr<ServerTimeManager> manager = Manager(server_.Url("/api/gettime"));
    // The signature is wrong on purpose: both checks fail, and the failures' log lines are
    // searched for the key as well.
    Serve([](const std::string&) { return Answer("1", "x"); });
    Platform::LogCapture log;
    Await(manager->Init());
    Await(manager->CheckServerTime());
    const std::vector<LoopbackRequest> requests = server_.Requests();
    // One request comes from Init and one from the explicit check. The assertion guards the
    // indexing below.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "POST");
    // Comparing the complete list of names ensures that no further field, such as the key, is sent
    // along.
    EXPECT_EQ(requests[0].FieldNames(), std::vector<std::string>{"rand_key"});
    EXPECT_EQ(SaltOf(requests[0]), "000000");
    EXPECT_EQ(SaltOf(requests[1]), "111111");
    for (const Platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(ApiKey), std::string::npos) << line.text;
    }
}

TEST_F(ServerTimeTest, AFailedCheckKeepsTheLastTrustedTime) {
    // Through the contract, as the chronometer asks for checks and drops the validity.
    std::shared_ptr<Core::IServerTimeManager> manager = Manager(server_.Url("/api/gettime"));
    // Captured by reference in the handlers below, so a later assignment changes what the server
    // sends.
    std::string time = "1700000000";
    Serve([&](const std::string& s) {
        return Answer(time, Common::Security::GenerateMD5(time + s + ApiKey));
    });
    ASSERT_TRUE(Await(manager->CheckServerTime()).Success());
    // Takes the place of the signing handler, which is why Serve has to be called again further
    // down.
    server_.Reply("/api/gettime", LoopbackReply{500, "down"});
    EXPECT_FALSE(Await(manager->CheckServerTime()).Success());
    // A failed check withdraws the validity but leaves the time alone, so the value from the first
    // check can still be read.
    EXPECT_FALSE(manager->IsValid());
    EXPECT_EQ(static_cast<std::int64_t>(manager->ValidationTime()), 1'700'000'010);

    // Invalidate, then a passing check with a newer time.
    time = "1700000500";
    Serve([&](const std::string& s) {
        return Answer(time, Common::Security::GenerateMD5(time + s + ApiKey));
    });
    manager->Invalidate();
    ASSERT_TRUE(Await(manager->CheckServerTime()).Success());
    // The newer time replaces the old one with the same delay added: 1700000500 + 10.
    EXPECT_EQ(static_cast<std::int64_t>(manager->ValidationTime()), 1'700'000'510);
}

TEST_F(ServerTimeTest, WithoutTheServiceInitLogsAndSucceeds) {
    // A loopback address on a port where no server is expected, so the connection itself fails
    // instead of giving a bad answer.
    std::shared_ptr<ServerTimeManager> manager = Manager("http://127.0.0.1:1/api/gettime");
    Platform::LogCapture log;
    // Init reports success although its check failed, so a missing time service does not hold up
    // the start. The failure is visible only in the log and in IsValid().
    EXPECT_TRUE(Await(manager->Init()).Success());
    EXPECT_FALSE(manager->IsValid());
    EXPECT_EQ(static_cast<std::int64_t>(manager->ValidationTime()), 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[ServerTimeManager] "));
}

TEST_F(ServerTimeTest, RetryInitAfterAValidCheckSendsNoRequest) {
    std::shared_ptr<ServerTimeManager> manager = Manager(server_.Url("/api/gettime"));
    Serve([](const std::string& s) {
        return Answer("5", Common::Security::GenerateMD5("5" + s + ApiKey));
    });
    Await(manager->Init());
    ASSERT_TRUE(manager->IsValid());
    EXPECT_TRUE(Await(manager->RetryInit()).Success());
    // The single request is the one from Init; RetryInit succeeded on the validity already
    // reached.
    EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST(ServerTimeModuleTest, TheManagerIsRegisteredUnderItsContracts) {
    auto module = std::make_shared<ServerTimeModuleConfig>(ServerTimeSettings{});
    Platform::ContainerBuilder builder;
    module->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();
    const auto manager = container->Resolve<ServerTimeManager>();
    EXPECT_EQ(container->Resolve<Core::IServerTimeManager>().get(), manager.get());
    // The casts turn the manager's address into that of the base in question. With several bases
    // these addresses can differ within one object.
    EXPECT_EQ(container->Resolve<Core::IManager>().get(),
              static_cast<Core::IManager*>(manager.get()));
    EXPECT_EQ(container->Resolve<Core::IReinitable>().get(),
              static_cast<Core::IReinitable*>(manager.get()));
    container->Dispose();
}

TEST(TimeServerAnswerTest, ReadsTheWholeAnswer) {
    TimeServerAnswer answer;
    // The error code is quoted and the time is a bare number, the reverse of what Answer() sends,
    // so both fields are read in either form.
    answer.Deserialize(R"({"action":"gettime","error_code":"2","response":{"time":1700000000,)"
                       R"("out_key":"ABC"}})");
    EXPECT_EQ(answer.Action(), "gettime");
    EXPECT_EQ(answer.ErrorCode(), 2);
    ASSERT_TRUE(answer.Answer().has_value());
    const TimeServerAnswer::Response& response = *answer.Answer();
    EXPECT_TRUE(response.IsTimeValid());
    EXPECT_EQ(response.Time(), 1'700'000'000);
    EXPECT_EQ(response.OutKey, "ABC");

    TimeServerAnswer noTime;
    noTime.Deserialize(R"({"response":{"time":"soon"}})");
    ASSERT_TRUE(noTime.Answer().has_value());
    // An unreadable time does not drop the response; it is kept and marked as having no valid
    // time.
    EXPECT_FALSE(noTime.Answer()->IsTimeValid());
}

TEST(ServerTimeSettingsTest, TheBackendReplacesTheServerAndKeepsThePath) {
    // Scheme, host and port come from the backend, path and query from the configured address. A
    // slash at the end of the backend is not doubled, and a path of its own, such as "/dev", goes
    // in front.
    EXPECT_EQ(
        ServerTimeSettings::OnBackend("https://time.example/api/gettime", "http://127.0.0.1:8080/"),
        "http://127.0.0.1:8080/api/gettime");
    EXPECT_EQ(ServerTimeSettings::OnBackend("https://time.example/api/gettime?x=1",
                                            "http://127.0.0.1:8080/dev"),
              "http://127.0.0.1:8080/dev/api/gettime?x=1");
}

#ifdef BUNKER_DEVSERVER
// The development backend signs with the deployment's key, which the client checks.
TEST_F(ServerTimeTest, TheDevelopmentBackendAnswersWithAValidServerTime) {
    TestSupport::TempDir data;
    // Port 0 lets the system pick a free port, which is then asked of the process. The fixed time
    // makes an exact comparison possible below.
    TestSupport::ChildProcess devserver(
        BUNKER_DEVSERVER,
        {"--port", "0", "--fixed-time", "1700000000", "--data-dir", data.Path().string()});
    const int port = devserver.ListeningPort();
    ASSERT_GT(port, 0);

    Common::Utils::AsyncResult<ServerTimeSettings> settings =
        ServerTimeSettings::Load(BUNKER_CONTENT_DIR);
    ASSERT_TRUE(settings.Success());
    // Only the address is changed; key and delay stay as deployed, so the signature check is the
    // one the client really performs.
    ServerTimeSettings deployment = settings.Result();
    deployment.Url =
        ServerTimeSettings::OnBackend(deployment.Url, "http://127.0.0.1:" + std::to_string(port));
    auto manager =
        std::make_shared<ServerTimeManager>(std::make_shared<ServerTimeModuleConfig>(deployment));
    const Common::Utils::AsyncResult<> result = Await(manager->CheckServerTime());
    EXPECT_TRUE(result.Success()) << result.ToString();
    EXPECT_EQ(static_cast<std::int64_t>(manager->ValidationTime()),
              1'700'000'000 + deployment.ServerDelay);
    // Stop() returns a wait status, not an exit code. The process must have exited normally with
    // 0, so an end by a signal fails the test.
    const int status = devserver.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif

}  // namespace
