#include "tools/devserver/DevServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "tools/devserver/GameServerService.h"
#include "tools/devserver/KaldoService.h"
#include "tools/devserver/KeepAliveServer.h"
#include "tools/devserver/PromotionService.h"
#include "tools/devserver/SaveService.h"
#include "tools/devserver/TimeService.h"

namespace DevServer {

DevServer::DevServer() : server_(std::make_unique<KeepAliveServer>()) {}

DevServer::~DevServer() = default;

bool DevServer::Configure(const DevServerOptions& options, std::string& error) {
    std::error_code created;
    std::filesystem::create_directories(options.dataDir, created);
    if (created) {
        error = "cannot create " + options.dataDir.string() + ": " + created.message();
        return false;
    }
    TimeServiceSettings timeSettings;
    if (!TimeServiceSettings::Load(options.contentDir, timeSettings, error)) return false;
    std::function<std::int64_t()> clock = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    if (options.fixedTime) clock = [time = *options.fixedTime] { return time; };
    TimeService(std::move(timeSettings), clock).Register(*server_);
    SaveServiceSettings saveSettings;
    if (!SaveServiceSettings::Load(options.contentDir, saveSettings, error)) return false;
    SaveService(std::move(saveSettings), options.dataDir).Register(*server_);
    KaldoServiceSettings kaldoSettings;
    if (!KaldoServiceSettings::Load(options.contentDir, kaldoSettings, error)) return false;
    KaldoService(std::move(kaldoSettings), options.dataDir).Register(*server_);
    GameServerServiceSettings gameServerSettings;
    if (!GameServerServiceSettings::Load(options.contentDir, gameServerSettings, error)) {
        return false;
    }
    GameServerService(std::move(gameServerSettings), options.dataDir, clock).Register(*server_);
    PromotionServiceSettings promotionSettings;
    if (!PromotionServiceSettings::Load(options.contentDir, promotionSettings, error)) return false;
    PromotionService(std::move(promotionSettings), options.dataDir).Register(*server_);
    return true;
}

int DevServer::Bind(int port) {
    if (port == 0) return server_->bind_to_any_port("127.0.0.1");
    return server_->bind_to_port("127.0.0.1", port) ? port : -1;
}

void DevServer::Serve() {
    server_->listen_after_bind();
}

void DevServer::Stop() {
    server_->StopServing();
}

}  // namespace DevServer
