#pragma once
// A KALDO connection over a loopback backend and a real files manager in a fresh folder,
// with states written as plain text.

#include <memory>
#include <optional>
#include <string>

#include "core/files/ICoder.h"
#include "core/files/LocalFilesManager.h"
#include "core/files/LocalFilesSettings.h"
#include "platform/net/WebClient.h"
#include "services/kaldo/KALDOConnectionConfig.h"
#include "services/kaldo/KALDOManager.h"
#include "services/kaldo/KALDONetwork.h"
#include "services/kaldo/KALDOState.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlainCoder.h"
#include "tests/support/ServiceDoubles.h"
#include "tests/support/Support.h"

namespace KALDOTests {

using namespace ZazeZode;

inline constexpr const char* ApiKey = "ABCDEFGHIJ0123456789";

// The answer envelope of a version check.
inline std::string VersionAnswer(const std::string& q) {
    return R"({"action":"version/check","error_code":0,"response":{"q":)" + q + "}}";
}

class KALDOTest : public TestSupport::LoopTest {
protected:
    KALDOTest() {
        files_ = std::make_shared<Core::LocalFilesManager>(
            std::make_shared<TestSupport::PlainCoder>(),
            Core::LocalFilesSettings::FromDataDir(dir_.Path()));
        Await(files_->Init());
        device_->locale = "de";
    }

    std::shared_ptr<Modules::KALDO::KALDOConnectionConfig> Config(std::string url) {
        Modules::KALDO::KALDOConnectionSettings settings;
        settings.ApiUrl = std::move(url);
        settings.ApiKey = ApiKey;
        settings.SecretKey = "SECRET0123456789";
        return std::make_shared<Modules::KALDO::KALDOConnectionConfig>(settings);
    }
    // A fresh run: a new state and manager over the same folders.
    // url: the backend's address; the loopback one when none.
    std::shared_ptr<Modules::KALDO::KALDOManager> Run(std::optional<std::string> url = {}) {
        state_ = std::make_shared<Modules::KALDO::KALDOState>();
        auto network = std::make_shared<Modules::KALDO::KALDONetwork>(
            Config(url.value_or(server_.Url("/kaldo"))), state_, device_);
        return std::make_shared<Modules::KALDO::KALDOManager>(files_, network, state_);
    }
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    void ServeVersion(const std::string& q) {
        server_.Reply("/kaldo/version/check", TestSupport::LoopbackReply{200, VersionAnswer(q)});
    }
    std::string FieldOf(const TestSupport::LoopbackRequest& request, const std::string& name) {
        const TestSupport::LoopbackField* field = request.Field(name);
        return field ? field->Value : "<absent>";
    }

    TestSupport::TempDir dir_;
    std::shared_ptr<Core::LocalFilesManager> files_;
    std::shared_ptr<TestSupport::FakeDeviceManager> device_ =
        std::make_shared<TestSupport::FakeDeviceManager>();
    std::shared_ptr<Modules::KALDO::KALDOState> state_;
    TestSupport::LoopbackServer server_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
};

}  // namespace KALDOTests
