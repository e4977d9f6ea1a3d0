#pragma once
// A server time service on 127.0.0.1 for runs of the program's composition: it answers the
// time service's path with a fixed time, signed with the request's salt and the content's API
// key, so the chronometer starts without the deployment's server.

#include <filesystem>
#include <fstream>
#include <string>

#include "common/security/Security.h"
#include "platform/json/JsonValue.h"
#include "tests/support/LoopbackServer.h"

namespace Bunker {

class TimeServer {
public:
    explicit TimeServer(const std::filesystem::path& contentDir) {
        std::ifstream in(contentDir / "settings" / "deployment.json");
        const Platform::JsonValue deployment = Platform::JsonValue::parse(in, nullptr, false);
        const std::string apiKey = deployment.is_discarded()
                                       ? std::string()
                                       : deployment["server_time"].value("api_key", "");
        server_.On("/api/gettime", [apiKey](const TestSupport::LoopbackRequest& request) {
            const TestSupport::LoopbackField* salt = request.Field("rand_key");
            const std::string time = "1700000000";
            const std::string signature = ZazeZode::Common::Security::GenerateMD5(
                time + (salt ? salt->Value : std::string()) + apiKey);
            return TestSupport::LoopbackReply{
                200, R"({"action":"gettime","error_code":0,"response":{"time":")" + time +
                         R"(","out_key":")" + signature + R"("}})"};
        });
    }

    // The one backend address of the run (--backend).
    std::string Url() const { return server_.Url(); }
    std::size_t RequestCount() const { return server_.RequestCount(); }

private:
    TestSupport::LoopbackServer server_;
};

}  // namespace Bunker
