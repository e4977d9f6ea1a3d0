/*
 * Drives WebClient against a loopback HTTP server inside the test process. A test sets the
 * server's replies, sends a request and runs the event loop until the callback has delivered a
 * response, then compares that response with what the server recorded. Nothing completes unless
 * the loop runs, so waiting always goes through RunLoopUntil. Failures come back as result values
 * in the response, not as exceptions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/net/WebClient.h"
#include "platform/net/WebForm.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Support.h"

using Platform::WebClient;
using Platform::WebRequest;
using Platform::WebRequestResult;
using Platform::WebResponse;
using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

namespace {

// Binary mode keeps zero bytes and line ends as they are on disk. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebClientTest : public TestSupport::LoopTest {
protected:
    // Turns the callback into a plain return value by running the loop until the response is
    // there. If the wait gives up, the test is marked as failed and a default response is
    // returned, so the caller's checks still run.
    WebResponse Send(WebRequest request) {
        std::optional<WebResponse> response;
        client_.Send(std::move(request), [&response](WebResponse r) { response = std::move(r); });
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return response.has_value(); }));
        return response.value_or(WebResponse{});
    }

    WebRequest Request(std::string method, std::string path) {
        WebRequest request;
        request.Method = std::move(method);
        request.Url = server_.Url(path);
        // Bounds a request that gets no answer; tests about timing set a shorter value afterwards.
        request.Timeout = std::chrono::seconds(10);
        return request;
    }

    // Members are destroyed in reverse order: first the scope, which refers to the client, then
    // the client, and last the server it may still be connected to.
    TestSupport::LoopbackServer server_;
    WebClient client_;
    WebClient::Scope clientScope_{client_};
};

}  // namespace

TEST_F(WebClientTest, PostsBodyAndHeadersAndGivesTheAnswer) {
    server_.Reply("/echo", {.Status = 201, .Body = "{\"ok\":1}"});
    Platform::WebForm form;
    form.AddField("a", "1");
    form.AddField("b", "two words");
    WebRequest request = Request("POST", "/echo");
    request.Headers = form.Headers();
    // Added after the form's headers are assigned, because the assignment replaces the whole list.
    request.Headers.emplace_back("x-session-id", "S1");
    request.Body = form.Data();

    const WebResponse response = Send(std::move(request));
    EXPECT_EQ(response.Result, WebRequestResult::Success) << response.Error;
    EXPECT_EQ(response.ResponseCode, 201);
    EXPECT_TRUE(response.IsDone);
    EXPECT_EQ(response.Text(), "{\"ok\":1}");

    const LoopbackRequest got = server_.LastRequest();
    EXPECT_EQ(got.Method, "POST");
    EXPECT_EQ(got.Header("x-session-id"), "S1");
    // The request must go out without an Expect header, so the body is not held back for an
    // interim answer.
    EXPECT_EQ(got.Header("Expect"), std::nullopt);
    EXPECT_EQ(got.Header("Accept-Encoding"), "gzip");
    // The form without binary parts is sent URL-encoded, where the space in "two words" becomes a
    // plus sign.
    EXPECT_EQ(got.Body, "a=1&b=two+words");
    EXPECT_EQ(got.FieldNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(client_.ActiveCount(), 0u);
}

TEST_F(WebClientTest, MultipartPartsArriveInOrderWithNamesAndTypes) {
    server_.Reply("/up", {.Body = "{}"});
    Platform::WebForm form;
    form.AddField("first", "1");
    // Given without a file name or type, so the part must arrive with an empty file name and
    // application/octet-stream.
    form.AddBinaryData("Player[icon]", {'{', '}'});
    form.AddField("middle", "m");
    // The zero byte and the CR LF pair inside the data check that a part is carried by length and
    // is not cut at bytes that also separate multipart lines.
    form.AddBinaryData("file", {'a', 0, '\r', '\n', 'b'}, "save.bin", "application/x-save");
    WebRequest request = Request("POST", "/up");
    request.Headers = form.Headers();
    request.Body = form.Data();
    ASSERT_EQ(Send(std::move(request)).Result, WebRequestResult::Success);

    const LoopbackRequest got = server_.LastRequest();
    ASSERT_EQ(got.FieldNames(),
              (std::vector<std::string>{"first", "Player[icon]", "middle", "file"}));
    EXPECT_EQ(got.Fields[0].Value, "1");
    EXPECT_EQ(got.Fields[1].Value, "{}");
    EXPECT_EQ(got.Fields[1].FileName, "");
    EXPECT_EQ(got.Fields[1].ContentType, "application/octet-stream");
    // The length 5 is needed because the literal would otherwise end at its zero byte.
    EXPECT_EQ(got.Fields[3].Value, std::string("a\0\r\nb", 5));
    EXPECT_EQ(got.Fields[3].FileName, "save.bin");
    EXPECT_EQ(got.Fields[3].ContentType, "application/x-save");
}

// An HTTP error status still keeps its code, status line and body, while a failure without any
// answer gives code 0 and only an error text.
TEST_F(WebClientTest, FailuresKeepStatusAndName) {
    server_.Reply("/boom", {.Status = 500, .Body = "down"});
    server_.Reply("/slow", {.Body = "late", .Delay = std::chrono::seconds(5)});
    int refusedPort = 0;
    {
        // The server is destroyed at the end of this block, which leaves a port number that was
        // just valid but has no listener.
        TestSupport::LoopbackServer gone;
        refusedPort = gone.Port();
    }

    const WebResponse boom = Send(Request("GET", "/boom"));
    EXPECT_EQ(boom.Result, WebRequestResult::ProtocolError);
    EXPECT_EQ(boom.ResponseCode, 500);
    EXPECT_EQ(boom.Error, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(boom.Text(), "down");

    WebRequest slow = Request("GET", "/slow");
    // Far below the reply's delay of 5 seconds, so the timeout comes first.
    slow.Timeout = std::chrono::milliseconds(200);
    const WebResponse timedOut = Send(std::move(slow));
    EXPECT_EQ(timedOut.Result, WebRequestResult::ConnectionError);
    EXPECT_EQ(timedOut.ResponseCode, 0);
    EXPECT_NE(timedOut.Error.find("timed out"), std::string::npos) << timedOut.Error;

    WebRequest refused = Request("GET", "/");
    refused.Url = "http://127.0.0.1:" + std::to_string(refusedPort) + "/";
    const WebResponse noServer = Send(std::move(refused));
    EXPECT_EQ(noServer.Result, WebRequestResult::ConnectionError);
    EXPECT_EQ(noServer.ResponseCode, 0);
    EXPECT_FALSE(noServer.Error.empty());
}

// Checks requests that must fail in the client itself; the count of 0 at the end shows that none
// of them reached the server.
TEST_F(WebClientTest, RefusesUnsafeRequestsBeforeSending) {
    server_.Reply("/x", {.Body = "{}"});
    WebRequest injected = Request("POST", "/x");
    injected.Headers.emplace_back("x-session-id", "S1\r\nX-Admin: yes");
    const WebResponse header = Send(std::move(injected));
    EXPECT_EQ(header.Result, WebRequestResult::DataProcessingError);
    // The message names the header but leaves out its value, which holds the line break.
    EXPECT_EQ(header.Error, "Invalid request header: x-session-id");

    // A space would split the method in the request line, so it is refused as bad data.
    const WebResponse method = Send(Request("GE T", "/x"));
    EXPECT_EQ(method.Result, WebRequestResult::DataProcessingError);

    WebRequest local = Request("GET", "/x");
    local.Url = "file:///etc/hostname";
    // A scheme other than HTTP is reported as a connection error, unlike the two cases above.
    EXPECT_EQ(Send(std::move(local)).Result, WebRequestResult::ConnectionError);
    EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(WebClientTest, FileDownloadAppearsOnlyOnSuccess) {
    TestSupport::TempDir dir;
    const std::filesystem::path path = dir.Path() / "answer.bin";
    server_.Reply("/file",
                  {.Body = std::string("bytes\0!", 7), .ContentType = "application/octet-stream"});
    server_.Reply("/missing", {.Status = 404, .Body = "not here"});

    WebRequest request = Request("POST", "/file");
    request.Download = Platform::WebDownloadHandler::File(path);
    const WebResponse good = Send(std::move(request));
    EXPECT_EQ(good.Result, WebRequestResult::Success) << good.Error;
    EXPECT_TRUE(good.IsFileDownload);
    // The bytes went to the file, so there is no text in memory to give: nullopt, not an empty
    // string.
    EXPECT_EQ(good.Text(), std::nullopt);
    EXPECT_EQ(ReadFile(path), std::string("bytes\0!", 7));

    WebRequest missing = Request("POST", "/missing");
    missing.Download = Platform::WebDownloadHandler::File(path);
    EXPECT_EQ(Send(std::move(missing)).Result, WebRequestResult::ProtocolError);
    // The 404 answer had a body, but the file from the first download must remain unchanged.
    EXPECT_EQ(ReadFile(path), std::string("bytes\0!", 7));
    // Exactly one directory entry shows that neither download left a partial file beside the
    // target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

    WebRequest nowhere = Request("POST", "/file");
    nowhere.Download = Platform::WebDownloadHandler::File(dir.Path() / "no" / "such" / "dir");
    // The parent directories do not exist, so the request fails on the local side although the
    // server has a good reply for this path.
    EXPECT_EQ(Send(std::move(nowhere)).Result, WebRequestResult::DataProcessingError);
}

TEST_F(WebClientTest, AnswerLargerThanTheLimitFails) {
    server_.Reply("/big", {.Body = std::string(4096, 'x')});
    WebRequest request = Request("GET", "/big");
    // The reply has 4096 bytes, so the limit of 1000 is passed partway through the body.
    request.MaxAnswerBytes = 1000;
    const WebResponse response = Send(std::move(request));
    EXPECT_EQ(response.Result, WebRequestResult::DataProcessingError);
    EXPECT_EQ(response.Error, "The answer is larger than 1000 bytes");
}

TEST_F(WebClientTest, CancellationAbortsTheTransfer) {
    server_.Reply("/slow", {.Body = "late", .Delay = std::chrono::seconds(5)});
    Platform::CancellationTokenSource source;
    Platform::Task<WebResponse> task = client_.SendAsync(Request("GET", "/slow"), source.Token());
    // Waits until the server has seen the request, so the cancellation meets a transfer under way
    // and not one still to be started.
    ASSERT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return server_.RequestCount() == 1; }));
    source.Cancel();
    // The loop is not run between Cancel and this check, so the task has to complete within Cancel
    // itself. The transfer may take further loop turns to leave the active count, hence the wait
    // at the end.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return client_.ActiveCount() == 0; }));
}

TEST_F(WebClientTest, DestroyingTheClientCompletesTransfersInFlight) {
    server_.Reply("/slow", {.Body = "late", .Delay = std::chrono::seconds(5)});
    // Declared outside the block because the callback may run after the client is gone.
    std::optional<WebResponse> response;
    {
        WebClient shortLived;
        shortLived.Send(Request("GET", "/slow"), [&](WebResponse r) { response = std::move(r); });
        ASSERT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return server_.RequestCount() == 1; }));
    }
    // A caller must get its callback even though the client no longer exists; the response then
    // reports an abort and IsDone stays false.
    ASSERT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return response.has_value(); }));
    EXPECT_EQ(response->Result, WebRequestResult::ConnectionError);
    EXPECT_EQ(response->Error, "Request aborted");
    EXPECT_FALSE(response->IsDone);
}

// A plain TEST, since the fixture above holds a Scope for its whole life and would make a client
// current from the start.
TEST(WebClientScope, CurrentNeedsAScope) {
    EXPECT_EQ(WebClient::TryCurrent(), nullptr);
    EXPECT_THROW(WebClient::Current(), std::logic_error);
    WebClient client;
    {
        WebClient::Scope scope(client);
        EXPECT_EQ(&WebClient::Current(), &client);
    }
    // Leaving the block ends the scope, and the lookup is empty again although the client itself
    // still exists.
    EXPECT_EQ(WebClient::TryCurrent(), nullptr);
}
