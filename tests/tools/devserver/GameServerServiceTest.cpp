// The development game backend's player records outlive the server that made them: a player
// created before a restart on the same data folder is updated and read after it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/net/WebClient.h"
#include "platform/net/WebForm.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Support.h"
#include "tools/devserver/BackgroundDevServer.h"
#include "tools/devserver/GameServerService.h"
#include "tools/devserver/TimeService.h"

namespace {

// The text value of a member of a flat answer, empty when there is none.
std::string Member(const std::string& answer, const std::string& name) {
    // The opening quote of the value is part of the pattern, so numbers are not found, nor is a
    // member written with a space after the colon. In {"player_id":"7"} the pattern is 13
    // characters long and the value starts right behind it.
    const std::string key = "\"" + name + "\":\"";
    const std::size_t start = answer.find(key);
    if (start == std::string::npos) return {};
    const std::size_t from = start + key.size();
    // The value ends at the next quote and escapes are not undone, which is enough for ids and
    // keys. Without a closing quote the rest of the answer is returned.
    return answer.substr(from, answer.find('"', from) - from);
}

class GameServerServiceTest : public TestSupport::LoopTest {
protected:
    GameServerServiceTest() {
        // A constructor cannot use ASSERT, which returns from the function, so a failed load is
        // reported here and the test body still runs.
        std::string error;
        EXPECT_TRUE(DevServer::GameServerServiceSettings::Load(TestSupport::SourcePath("content"),
                                                               settings_, error))
            << error;
    }
    // Every call names the same data folder, so servers made one after another work on the same
    // records.
    DevServer::DevServerOptions Options() const {
        DevServer::DevServerOptions options;
        options.dataDir = data_.Path();
        options.contentDir = TestSupport::SourcePath("content");
        options.fixedTime = 1'700'000'000;
        return options;
    }
    // The answer's text, or the failure's.
    std::string Post(const DevServer::BackgroundDevServer& server, const std::string& command,
                     const Platform::WebForm& form) {
        Platform::WebRequest request;
        request.Method = "POST";
        request.Url = server.Url() + settings_.apiPath + "/player/" + command;
        request.Headers = form.Headers();
        request.Body = form.Data();
        request.Timeout = std::chrono::seconds(10);
        std::optional<Platform::WebResponse> response;
        // The callback fills the local response while the loop below is run, which makes the
        // exchange look like a plain call to the test.
        client_.Send(std::move(request), [&](Platform::WebResponse r) { response = std::move(r); });
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return response.has_value(); }));
        // The failure comes back as text, so it fails the caller's check on the answer, and the
        // checks that print the answer show the reason.
        if (!response || response->Result != Platform::WebRequestResult::Success) {
            return "failed: " + (response ? response->Error : std::string("no answer"));
        }
        return response->Text().value_or("");
    }

    DevServer::GameServerServiceSettings settings_;
    // Belongs to the fixture and not to a server, so the records stay on disk when the first
    // server is gone.
    TestSupport::TempDir data_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
};

}  // namespace

TEST_F(GameServerServiceTest, APlayerOutlivesARestartOfTheServer) {
    const std::string salt = "a1b2c3";
    std::string id;
    std::string privateKey;
    {
        // The block's end destroys this server before the second one starts. What crosses over is
        // the data folder, the id and the private key.
        DevServer::BackgroundDevServer server(Options());
        Platform::WebForm create;
        create.AddField("rand_key", salt);
        create.AddField("key", DevServer::TimeService::Md5(salt + settings_.apiKey));
        const std::string created = Post(server, "create", create);
        id = Member(created, "player_id");
        privateKey = Member(created, "privk");
        // The update below signs with both values; stopping here keeps a failed creation from
        // showing up as a refused signature.
        ASSERT_FALSE(id.empty() || privateKey.empty()) << created;
    }
    DevServer::BackgroundDevServer server(Options());
    Platform::WebForm update;
    update.AddField("rand_key", salt);
    // The signature is a digest of salt, id, score, private key and API key, joined in this order
    // without separators. The "12" must be the same text as Player[score] below: "12.0" would give
    // another digest.
    update.AddField("key",
                    DevServer::TimeService::Md5(salt + id + "12" + privateKey + settings_.apiKey));
    update.AddField("Player[player_id]", id);
    update.AddField("Player[score]", "12");
    update.AddField("Player[crystals]", "0");
    update.AddField("Player[nick]", "Rook");
    update.AddField("Player[country]", "fi");
    update.AddField("Player[icon]", R"({"t":0,"id":2})");
    EXPECT_NE(Post(server, "update", update).find("\"error_code\":0"), std::string::npos);

    Platform::WebForm read;
    read.AddField("player_ids[0]", id);
    // Finding the new nick under the old id shows that the second server changed the record the
    // first one made.
    const std::string players = Post(server, "getByIds", read);
    EXPECT_NE(players.find("\"nick\":\"Rook\""), std::string::npos) << players;
}
