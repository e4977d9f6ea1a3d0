// Connections to the development backend that carry several requests: answers in a row and
// in one go, an idle connection cut at the stop, and a client whose kept connection died with
// the server it was made to.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/WebClient.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Support.h"
#include "tools/devserver/BackgroundDevServer.h"
#include "tools/devserver/DevServer.h"

namespace {

namespace fs = std::filesystem;

DevServer::DevServerOptions Options(const fs::path& dataDir, int port = 0) {
    DevServer::DevServerOptions options;
    options.port = port;
    options.dataDir = dataDir;
    options.contentDir = TestSupport::SourcePath("content");
    options.fixedTime = 1'700'000'000;
    return options;
}

const std::string kTimeRequest =
    "POST /api/gettime HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 15\r\n\r\n"
    "rand_key=abcdef";

// A raw connection, so that what goes over it is the test's to say.
class Connection {
public:
    explicit Connection(int port) : sock_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(sock_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        const timeval limit{10, 0};
        ::setsockopt(sock_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    }
    ~Connection() { ::close(sock_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Connected() const { return connected_; }
    bool Send(const std::string& bytes) {
        return ::send(sock_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    // The next answer whole (head and Content-Length bytes of body); none when the connection
    // ended or stalled first.
    std::optional<std::string> Answer() {
        for (;;) {
            const std::size_t head = pending_.find("\r\n\r\n");
            if (head != std::string::npos) {
                const std::size_t length = BodyLength(pending_.substr(0, head));
                if (pending_.size() >= head + 4 + length) {
                    std::string answer = pending_.substr(0, head + 4 + length);
                    pending_.erase(0, answer.size());
                    return answer;
                }
            }
            if (!ReadMore()) return std::nullopt;
        }
    }
    // True when the server closed the connection (rather than leaving it open).
    bool ClosedByServer() { return pending_.empty() && !ReadMore() && lastRead_ == 0; }

private:
    static std::size_t BodyLength(const std::string& head) {
        const std::size_t at = head.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
    }
    bool ReadMore() {
        char buffer[4096];
        lastRead_ = ::recv(sock_, buffer, sizeof(buffer), 0);
        if (lastRead_ <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(lastRead_));
        return true;
    }

    int sock_;
    bool connected_ = false;
    std::string pending_;
    ssize_t lastRead_ = -1;
};

bool AnsweredTime(const std::optional<std::string>& answer) {
    return answer && answer->rfind("HTTP/1.1 200", 0) == 0 &&
           answer->find("\"time\":\"1700000000\"") != std::string::npos;
}

}  // namespace

TEST(KeepAliveServer, OneConnectionCarriesRequestsInARowAndSentInOneGo) {
    TestSupport::TempDir data;
    DevServer::BackgroundDevServer server(Options(data.Path()));
    Connection connection(server.Port());
    ASSERT_TRUE(connection.Connected());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(connection.Send(kTimeRequest));
        EXPECT_TRUE(AnsweredTime(connection.Answer())) << "request " << i;
    }
    // Two requests in one write: the second waits in the server's buffer, not on the socket.
    ASSERT_TRUE(connection.Send(kTimeRequest + kTimeRequest));
    EXPECT_TRUE(AnsweredTime(connection.Answer()));
    EXPECT_TRUE(AnsweredTime(connection.Answer()));
    // A client that says it is done gets its answer and the connection's end.
    std::string last = kTimeRequest;
    last.insert(last.find("\r\n") + 2, "Connection: close\r\n");
    ASSERT_TRUE(connection.Send(last));
    EXPECT_TRUE(AnsweredTime(connection.Answer()));
    EXPECT_TRUE(connection.ClosedByServer());
}

TEST(KeepAliveServer, StopEndsAnIdleConnectionWithoutWaitingForIt) {
    TestSupport::TempDir data;
    std::optional<DevServer::BackgroundDevServer> server(std::in_place, Options(data.Path()));
    Connection connection(server->Port());
    ASSERT_TRUE(connection.Send(kTimeRequest));
    ASSERT_TRUE(AnsweredTime(connection.Answer()));

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    // Waiting out the connection's idle time would take at least that long.
    EXPECT_LT(std::chrono::steady_clock::now() - start, DevServer::ConnectionIdleTimeout);
    EXPECT_TRUE(connection.ClosedByServer());
}

class KeepAliveClientTest : public TestSupport::LoopTest {
protected:
    Platform::WebResponse Send(const std::string& url) {
        Platform::WebRequest request;
        request.Method = "POST";
        request.Url = url + "/api/gettime";
        request.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        const std::string body = "rand_key=abcdef";
        request.Body.assign(body.begin(), body.end());
        request.Timeout = std::chrono::seconds(10);
        std::optional<Platform::WebResponse> response;
        client_.Send(std::move(request), [&](Platform::WebResponse r) { response = std::move(r); });
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return response.has_value(); }));
        return response.value_or(Platform::WebResponse{});
    }

    TestSupport::TempDir data_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
};

TEST_F(KeepAliveClientTest, AKeptConnectionToAStoppedServerNeitherAnswersNorSticks) {
    std::optional<DevServer::BackgroundDevServer> server(std::in_place, Options(data_.Path()));
    const int port = server->Port();
    const std::string url = server->Url();
    ASSERT_EQ(Send(url).Result, Platform::WebRequestResult::Success);
    ASSERT_EQ(Send(url).Result, Platform::WebRequestResult::Success);

    server.reset();
    const Platform::WebResponse down = Send(url);
    EXPECT_EQ(down.Result, Platform::WebRequestResult::ConnectionError);

    // Back on the same port, as a player's retry finds it.
    server.emplace(Options(data_.Path(), port));
    const Platform::WebResponse back = Send(url);
    EXPECT_EQ(back.Result, Platform::WebRequestResult::Success) << back.Error;
    EXPECT_NE(back.Text().value_or("").find("1700000000"), std::string::npos);
}
