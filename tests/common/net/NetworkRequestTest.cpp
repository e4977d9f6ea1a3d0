#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/net/NetworkFileRequest.h"
#include "common/net/NetworkGetRequest.h"
#include "common/net/NetworkKeys.h"
#include "common/net/NetworkPostFileRequest.h"
#include "common/net/NetworkPostRequest.h"
#include "common/net/RequestRedaction.h"
#include "common/utils/ErrorCodes.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/log/LogCapture.h"
#include "platform/net/WebClient.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Support.h"

using namespace ZazeZode::Common;
using namespace ZazeZode::Common::Utils;
using TestSupport::LoopbackReply;

namespace {

struct TimeAnswer {
    std::string Time;
    bool Valid = false;
    void VisitFields(Platform::JsonFields& fields) {
        fields("time", Time);
        // The request's settings read loose flags inside the payload too.
        fields("valid", Valid);
    }
};

struct Icon {
    using JsonObjectMark = void;
    int Type = 0;
    int Id = -1;
    void VisitFields(Platform::JsonFields& fields) {
        fields("t", Type);
        fields("id", Id);
    }
};

struct DerivedIcon : Icon {};

struct Score {
    std::string ToString() const { return "S"; }
};

enum class Kind { A = 2 };

std::vector<std::pair<std::string, std::string>> TextFields(const Platform::WebForm& form) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& field : form.Fields()) {
        out.emplace_back(field.Name + (field.IsBinary ? "#" : ""),
                         std::string(field.Data.begin(), field.Data.end()));
    }
    return out;
}

class NetworkRequestTest : public TestSupport::LoopTest {
protected:
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    TestSupport::LoopbackServer server_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
};

}  // namespace

TEST(NetworkRequestForm, AddValueBuildsFieldsByKindOfValue) {
    NetworkPostRequest<TimeAnswer> request("http://127.0.0.1:1/", 5);
    request.AddValue("ids", std::vector<int>{5, 7});
    request.AddValue("grid", std::vector<std::vector<int>>{{1}, {2, 3}});
    request.AddValue("names", std::list<std::string>{"a"});
    request.AddValue("none", nullptr);
    request.AddValue("absent", std::optional<int>());
    request.AddValue("present", std::optional<int>(4));
    request.AddValue("null_text", static_cast<const char*>(nullptr));
    request.AddValue("flag", true);
    request.AddValue("ratio", 0.5);
    request.AddValue("kind", Kind::A);
    request.AddValue("score", Score{});
    request.AddValue(NetworkKeys::OS, std::string("android"));
    request.AddValue("icon", Icon{1, 9});
    request.AddValue("icons", std::vector<DerivedIcon>{DerivedIcon{}});
    request.AddValue("shared_icon", std::make_shared<Icon>());

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ids[0]", "5"},
        {"ids[1]", "7"},
        {"grid[0][0]", "1"},
        {"grid[1][0]", "2"},
        {"grid[1][1]", "3"},
        {"names[0]", "a"},
        {"none", ""},
        {"absent", ""},
        {"present", "4"},
        {"null_text", ""},
        {"flag", "True"},
        {"ratio", "0.5"},
        {"kind", "2"},
        {"score", "S"},
        {"os", "android"},
        {"icon#", R"({"t":1,"id":9})"},
        {"icons[0]#", R"({"t":0,"id":-1})"},
        {"shared_icon#", R"({"t":0,"id":-1})"},
    };
    EXPECT_EQ(TextFields(request.Form()), expected);
}

TEST(NetworkRequestForm, AddHeaderReplacesInPlace) {
    NetworkPostRequest<TimeAnswer> request("http://127.0.0.1:1/", 5);
    request.AddHeader("x-session-id", "one");
    request.AddHeader("x-other", "o");
    request.AddHeader("x-session-id", "two");
    const Platform::WebHeaders expected = {{"x-session-id", "two"}, {"x-other", "o"}};
    EXPECT_EQ(request.CustomHeaders(), expected);
}

TEST(RequestRedactionNames, SecretsAreFoundInAnyPartOfAName) {
    for (const char* name :
         {"kaldo_key", "key", "KEY", "key[0]", "lp_token", "trans_receipt", "signature",
          "session_id", "x-session-id", "Player[privk]", "response_data"}) {
        EXPECT_TRUE(RequestRedaction::IsSecret(name)) << name;
    }
    for (const char* name : {"rand_key", "keys", "Player[nick]", "udid", "os", ""}) {
        EXPECT_FALSE(RequestRedaction::IsSecret(name)) << name;
    }
}

TEST_F(NetworkRequestTest, PostSendsFieldsAndHeadersInOrder) {
    server_.Reply("/player/update", {.Body = R"({"response": {"time": "17"}})"});
    NetworkPostRequest<TimeAnswer> request(server_.Url("/player/update"), 10);
    request.AddValue("rand_key", "abc123");
    request.AddValue("Player[icon]", Icon{});
    request.AddValue("Player[nick]", "Ann");
    request.AddHeader("x-session-id", "S1");

    const AsyncResult<TimeAnswer> result = Await(request.StartWithResult());
    ASSERT_TRUE(result.Success()) << result.ToString();
    EXPECT_EQ(result.Result().Time, "17");

    const TestSupport::LoopbackRequest got = server_.LastRequest();
    EXPECT_EQ(got.Method, "POST");
    EXPECT_EQ(got.Header("x-session-id"), "S1");
    ASSERT_EQ(got.FieldNames(),
              (std::vector<std::string>{"rand_key", "Player[icon]", "Player[nick]"}));
    EXPECT_FALSE(got.Fields[0].IsPart && !got.Fields[0].FileName.empty());
    EXPECT_EQ(got.Fields[1].Value, R"({"t":0,"id":-1})");
    EXPECT_EQ(got.Fields[1].FileName, "");
    EXPECT_EQ(got.Fields[2].Value, "Ann");
}

TEST_F(NetworkRequestTest, EnvelopeDecidesTheOutcome) {
    struct Case {
        const char* name;
        int status;
        std::string answer;
        std::optional<std::int64_t> code;  // none: success
        std::string messageStart;
    };
    const std::string url = server_.Url("/api");
    const std::vector<Case> cases = {
        {"payload only", 200, R"({"response": {"time": "1", "valid": 1}})", std::nullopt, ""},
        {"negative code with payload", 200, R"({"error_code": -2, "response": {}})", std::nullopt,
         ""},
        {"positive code", 200, R"({"error_code": 3, "error_message": "", "error_msg": "busy"})", 3,
         "Web Request Error: ;\nResult: Success;\nURL: " + url + ";\nBody: a=1;\nAnswer: {"},
        {"positive code with payload", 200, R"({"error_code": 4, "response": {}})", 4,
         "Web Request Error: "},
        {"code 0 without payload", 200, R"({"error_code": 0})", 0, "Web Request Error: "},
        {"payload not an object", 200, R"({"response": []})", 0, "Web Request Error: "},
        {"payload with a message", 200, R"({"response": {}, "error_msg": "odd"})", 0,
         "Web Request Error: "},
        {"not JSON", 200, "<html>oops</html>", ErrorCodes::JsonDeserialization,
         "JSON Deserialization Error\nURL: " + url + "\nBody: <html>oops</html>\nError: "},
        {"wrong member type", 200, R"({"error_code": []})", ErrorCodes::JsonDeserialization,
         "JSON Deserialization Error"},
        {"server error", 500, R"({"response": {}})", 500,
         "Web Request Error: HTTP/1.1 500 Internal Server Error;\nResult: ProtocolError;\nURL: " +
             url +
             ";\nBody: a=1;\nHeaders:\n[ Content-Type: application/x-www-form-urlencoded\n ];\n"
             "Answer: {\"response\": {}}"},
        {"not found", 404, "", 404,
         "Web Request Error: HTTP/1.1 404 Not Found;\nResult: ProtocolError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Reply("/api", {.Status = c.status, .Body = c.answer});
        NetworkPostRequest<TimeAnswer> request(url, 10);
        request.AddValue("a", 1);
        const AsyncResult<> result = Await(request.Start());
        EXPECT_EQ(result.ErrorCode(), c.code) << result.ToString();
        EXPECT_EQ(result.ErrorMessage().rfind(c.messageStart, 0), 0u) << result.ErrorMessage();
        if (c.code && c.status == 200) {
            EXPECT_NE(result.ErrorMessage().find(c.answer), std::string::npos);
        }
    }

    // The envelope stays readable after the start.
    server_.Reply("/api", {.Body = R"({"error_code": 3, "error_msg": "busy"})"});
    NetworkPostRequest<TimeAnswer> request(url, 10);
    const AsyncResult<TimeAnswer> typed = Await(request.StartWithResult());
    EXPECT_EQ(typed.ErrorCode(), 3);
    EXPECT_EQ(typed.Result().Time, "");
    ASSERT_NE(request.Result(), nullptr);
    EXPECT_EQ(request.Result()->ErrorMessage(), "busy");
}

TEST_F(NetworkRequestTest, TransportFailuresGiveStatusZero) {
    server_.Reply("/slow", {.Body = "{}", .Delay = std::chrono::seconds(5)});
    NetworkPostRequest<TimeAnswer> slow(server_.Url("/slow"), 1);
    const AsyncResult<> timedOut = Await(slow.Start());
    EXPECT_EQ(timedOut.ErrorCode(), 0);
    EXPECT_NE(timedOut.ErrorMessage().find(";\nResult: ConnectionError;\n"), std::string::npos)
        << timedOut.ErrorMessage();

    std::string refusedUrl;
    {
        TestSupport::LoopbackServer gone;
        refusedUrl = gone.Url("/api");
    }
    NetworkPostRequest<TimeAnswer> refused(refusedUrl, 5);
    const AsyncResult<TimeAnswer> noServer = Await(refused.StartWithResult());
    EXPECT_EQ(noServer.ErrorCode(), 0);
    EXPECT_NE(noServer.ErrorMessage().find("Result: ConnectionError;\nURL: " + refusedUrl),
              std::string::npos)
        << noServer.ErrorMessage();
    EXPECT_TRUE(noServer.ErrorMessage().ends_with("Answer: ")) << noServer.ErrorMessage();
    EXPECT_EQ(refused.Result(), nullptr);
}

TEST_F(NetworkRequestTest, FailureTextsKeepSecretsOut) {
    const std::string secrets[] = {"APIKEY123", "SIGNED456", "TOKEN789", "SESSION000", "RECEIPT1"};
    auto fill = [&secrets](NetworkRequest& request) {
        request.AddValue(NetworkKeys::ApiKey, secrets[0]);
        request.AddValue(NetworkKeys::SecurityKey, secrets[1]);
        request.AddValue(NetworkKeys::TokenKey, secrets[2]);
        request.AddValue(NetworkKeys::SessionId, secrets[3]);
        request.AddValue(NetworkKeys::ProductReceipt, std::vector<std::string>{secrets[4]});
        request.AddValue(NetworkKeys::PlayerNickKey, "Ann");
        request.AddHeader(std::string(NetworkKeys::XSessionId), secrets[3]);
    };
    server_.Reply("/down", {.Status = 503, .Body = "busy"});
    server_.Reply("/refused", {.Body = R"({"error_code": 9})"});

    NetworkPostRequest<TimeAnswer> plain(server_.Url("/down"), 10);
    fill(plain);
    NetworkPostRequest<TimeAnswer> multipart(server_.Url("/down"), 10);
    fill(multipart);
    multipart.AddValue(NetworkKeys::PlayerIconKey, Icon{});
    NetworkPostRequest<TimeAnswer> envelope(server_.Url("/refused"), 10);
    fill(envelope);

    for (NetworkPostRequest<TimeAnswer>* request : {&plain, &multipart, &envelope}) {
        const AsyncResult<> result = Await(request->Start());
        ASSERT_FALSE(result.Success());
        const std::string& message = result.ErrorMessage();
        for (const std::string& secret : secrets) {
            EXPECT_EQ(message.find(secret), std::string::npos) << secret << " in " << message;
        }
        EXPECT_NE(message.find("kaldo_key=***&key=***&lp_token=***&session_id=***"
                               "&trans_receipt%5B0%5D=***&Player%5Bnick%5D=Ann"),
                  std::string::npos)
            << message;
    }
    // The secrets did reach the server.
    EXPECT_EQ(server_.LastRequest().Field("kaldo_key")->Value, secrets[0]);

    const AsyncResult<> last = Await(multipart.Start());
    EXPECT_NE(last.ErrorMessage().find("Player%5Bicon%5D=(15 bytes);\nHeaders:\n[ Content-Type: "
                                       "multipart/form-data; boundary="),
              std::string::npos)
        << last.ErrorMessage();
}

TEST_F(NetworkRequestTest, GetDropsTheBodyAndSaysSoEachStart) {
    server_.Reply("/time", {.Body = R"({"response": {"time": "5"}})"});
    Platform::LogCapture log;
    NetworkGetRequest<TimeAnswer> request(server_.Url("/time"), 10);
    request.AddValue("a", 1);
    ASSERT_TRUE(Await(request.Start()).Success());
    const TestSupport::LoopbackRequest got = server_.LastRequest();
    EXPECT_EQ(got.Method, "GET");
    EXPECT_EQ(got.Body, "");
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error),
              (std::vector<std::string>{"[NetworkGetRequest] Removing body data from GET request, "
                                        "because it's not working on IOS. URL: " +
                                        server_.Url("/time")}));

    request.AddValue("b", 2);
    ASSERT_TRUE(Await(request.Start()).Success());
    ASSERT_TRUE(Await(request.Start()).Success());
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 2u);
}

TEST_F(NetworkRequestTest, FileRequestsWriteTheAnswerToTheirPath) {
    TestSupport::TempDir dir;
    const std::string path = (dir.Path() / "state.bin").string();
    server_.Reply("/export", {.Body = "saved-bytes", .ContentType = "application/octet-stream"});
    server_.Reply("/gone", {.Status = 404, .Body = "nothing"});

    NetworkPostFileRequest request(path, server_.Url("/export"), 10);
    request.AddValue("state_meta[name]", "slot");
    EXPECT_EQ(request.Method(), "POST");
    const AsyncResult<> result = Await(request.Start());
    ASSERT_TRUE(result.Success()) << result.ToString();
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "saved-bytes");
    EXPECT_EQ(server_.LastRequest().Field("state_meta[name]")->Value, "slot");

    NetworkFileRequest missing((dir.Path() / "other.bin").string(), server_.Url("/gone"), 10);
    const AsyncResult<> failed = Await(missing.Start());
    EXPECT_EQ(failed.ErrorCode(), 404);
    EXPECT_TRUE(failed.ErrorMessage().ends_with("Answer: Not string answer"))
        << failed.ErrorMessage();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "other.bin"));
}

TEST_F(NetworkRequestTest, CancellationPassesToTheCaller) {
    server_.Reply("/slow", {.Body = "{}", .Delay = std::chrono::seconds(5)});
    NetworkPostRequest<TimeAnswer> request(server_.Url("/slow"), 10);
    Platform::CancellationTokenSource source;
    Platform::Task<AsyncResult<TimeAnswer>> task = request.StartWithResult(source.Token());
    ASSERT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return server_.RequestCount() == 1; }));
    source.Cancel();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), Platform::OperationCanceledException);
}
