#include "tools/devserver/KaldoService.h"

#include <httplib.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "tools/devserver/ServiceForm.h"

namespace DevServer {

namespace {

namespace fs = std::filesystem;

nlohmann::json DefaultCodes() {
    auto currency = [](const char* name, int value) {
        return nlohmann::json{{"action_data", {{"currency", {{"name", name}, {"value", value}}}}}};
    };
    return {{"codes",
             {{"GOLD1000", currency("Gold", 1000)},
              {"HARD50", currency("Hard", 50)},
              {"BUNKERGIFT", currency("AdsSkip", 3)},
              {"WELCOME", currency("Gold", 250)},
              {"DEBUGMENU", {{"action_data", {{"debug", true}}}}},
              {"DEBUGOFF", {{"action_data", {{"debug", false}}}}}}}};
}

struct Redemptions {
    std::mutex mutex;
    // "udid code"
    std::set<std::string> used;
};

// The request's key is the deployment's; otherwise the reply is written.
bool CheckKey(const httplib::Request& request, httplib::Response& reply,
              const KaldoServiceSettings& settings, const std::string& action) {
    if (Field(request, "kaldo_key") == settings.apiKey && !settings.apiKey.empty()) return true;
    Reply(reply, 403, action, 2, "bad kaldo_key");
    return false;
}

}  // namespace

bool KaldoServiceSettings::Load(const fs::path& contentDir, KaldoServiceSettings& settings,
                                std::string& error) {
    std::optional<nlohmann::json> section;
    if (!ReadDeploymentSection(contentDir, "kaldo", section, error)) return false;
    if (!section) return true;
    try {
        settings.apiPath = ServicePath(section->value("api_url", std::string()), "/kaldo");
        settings.apiKey = section->value("api_key", std::string());
    } catch (const nlohmann::json::exception& failure) {
        error = "kaldo: " + std::string(failure.what());
        return false;
    }
    return true;
}

KaldoService::KaldoService(KaldoServiceSettings settings, fs::path dataDir)
    : settings_(std::move(settings)), folder_(std::move(dataDir) / "kaldo") {}

void KaldoService::Register(httplib::Server& server) const {
    const fs::path codesPath = folder_ / "codes.json";
    std::error_code error;
    if (!fs::exists(codesPath, error)) WriteJsonFile(codesPath, DefaultCodes());

    server.Post(settings_.apiPath + "/version/check", [settings = settings_, folder = folder_](
                                                          const httplib::Request& request,
                                                          httplib::Response& reply) {
        if (!CheckKey(request, reply, settings, "version/check")) return;
        const nlohmann::json version =
            ReadJsonFile(folder / "version.json").value_or(nlohmann::json::object());
        nlohmann::json files = {{"version", version.value("version", std::string("1"))},
                                {"player_group", version.value("player_group", std::string("0"))},
                                {"hash", ""},
                                {"zip", ""},
                                {"resources_list", nlohmann::json::array()}};
        nlohmann::json q = {{"need_forced_update", version.value("forced", false)},
                            {"is_prod", false},
                            {"use_local_files", true},
                            {"show_rating", true},
                            {"time_rating_reset", 0},
                            {"files", std::move(files)},
                            {"need_appinfo", Field(request, "first") == "1"}};
        Reply(reply, 200, "version/check", 0, "", {{"q", std::move(q)}});
    });
    server.Post(settings_.apiPath + "/appcheck",
                [settings = settings_](const httplib::Request& request, httplib::Response& reply) {
                    if (!CheckKey(request, reply, settings, "appcheck")) return;
                    if (Field(request, "app_id").empty()) {
                        Reply(reply, 400, "appcheck", 1, "missing app_id");
                        return;
                    }
                    Reply(reply, 200, "appcheck", 0, "", {{"q", nlohmann::json::object()}});
                });
    auto redemptions = std::make_shared<Redemptions>();
    server.Post(settings_.apiPath + "/code/use", [settings = settings_, codesPath, redemptions](
                                                     const httplib::Request& request,
                                                     httplib::Response& reply) {
        if (!CheckKey(request, reply, settings, "code/use")) return;
        // Codes are told apart without letter case, as players type them.
        std::string code = Field(request, "code");
        for (char& c : code) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        const nlohmann::json codes = ReadJsonFile(codesPath).value_or(nlohmann::json::object());
        const nlohmann::json table = codes.value("codes", nlohmann::json::object());
        if (code.empty() || !table.is_object() || !table.contains(code)) {
            Reply(reply, 200, "code/use", 3, "unknown code");
            return;
        }
        {
            std::lock_guard<std::mutex> lock(redemptions->mutex);
            if (!redemptions->used.insert(Field(request, "udid") + " " + code).second) {
                Reply(reply, 200, "code/use", 4, "code already used");
                return;
            }
        }
        const nlohmann::json& entry = table.at(code);
        Reply(reply, 200, "code/use", 0, "",
              {{"action_data", entry.value("action_data", nlohmann::json::object())}});
    });
}

}  // namespace DevServer
