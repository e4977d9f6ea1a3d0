#include "tools/devserver/SaveService.h"

#include <httplib.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "common/net/UrlPath.h"
#include "core/exchange/SaveName.h"
#include "tools/devserver/TimeService.h"

namespace DevServer {

namespace {

namespace fs = std::filesystem;

constexpr const char* ExportCommand = "state/save";
constexpr const char* ImportCommand = "state/get-by-name";

std::string Field(const httplib::Request& request, const std::string& name) {
    if (request.has_param(name)) return request.get_param_value(name);
    if (request.has_file(name)) return request.get_file_value(name).content;
    return {};
}

void Answer(httplib::Response& reply, int status, const std::string& action, int errorCode,
            const std::string& message, nlohmann::json response = nullptr) {
    nlohmann::json answer = {
        {"action", action}, {"error_code", errorCode}, {"error_message", message}};
    if (!response.is_null()) answer["response"] = std::move(response);
    reply.status = status;
    reply.set_content(answer.dump(), "application/json");
}

struct Checked {
    std::string name;
    bool ok = false;
};

// The save name, when the package, the name and the signature over keyText(name) all fit.
Checked Check(const httplib::Request& request, httplib::Response& reply,
              const SaveServiceSettings& settings, const std::string& action, bool packageFirst) {
    Checked checked;
    const std::string name = Field(request, "state_meta[name]");
    const std::string package = Field(request, "state_meta[package_name]");
    if (!ZazeZode::Core::SaveName::IsValid(name)) {
        Answer(reply, 400, action, 1, "bad state_meta[name]");
        return checked;
    }
    if (package != settings.packageName) {
        Answer(reply, 403, action, 2, "unknown package");
        return checked;
    }
    const std::string keyText = packageFirst ? package + name : name + package;
    const std::string randKey = Field(request, "rand_key");
    if (randKey.empty() ||
        Field(request, "key") != TimeService::Md5(randKey + keyText + settings.secretKey)) {
        Answer(reply, 403, action, 3, "bad signature");
        return checked;
    }
    checked.name = name;
    checked.ok = true;
    return checked;
}

}  // namespace

bool SaveServiceSettings::Load(const fs::path& contentDir, SaveServiceSettings& settings,
                               std::string& error) {
    const fs::path path = contentDir / "settings" / "deployment.json";
    std::error_code missing;
    if (!fs::exists(path, missing)) return true;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const nlohmann::json document = nlohmann::json::parse(text.str());
        if (!document.contains("save_exchange")) return true;
        const nlohmann::json& section = document.at("save_exchange");
        const std::string url = section.value("url", std::string());
        settings.apiPath =
            url.empty() ? std::string() : std::string(ZazeZode::Common::Utils::UrlPath(url));
        while (!settings.apiPath.empty() && settings.apiPath.back() == '/') {
            settings.apiPath.pop_back();
        }
        settings.secretKey = section.value("secret_key", std::string());
        settings.packageName = section.value("package_name", std::string());
    } catch (const nlohmann::json::exception& failure) {
        error = path.string() + ": " + failure.what();
        return false;
    }
    return true;
}

SaveService::SaveService(SaveServiceSettings settings, fs::path dataDir)
    : settings_(std::move(settings)), savesDir_(std::move(dataDir) / "saves") {}

void SaveService::Register(httplib::Server& server) const {
    server.Post(settings_.apiPath + "/" + ExportCommand, [settings = settings_, dir = savesDir_](
                                                             const httplib::Request& request,
                                                             httplib::Response& reply) {
        const Checked checked = Check(request, reply, settings, ExportCommand, true);
        if (!checked.ok) return;
        const std::string archive = Field(request, "state_file");
        if (archive.size() < 4 || archive.compare(0, 2, "PK") != 0) {
            Answer(reply, 400, ExportCommand, 4, "state_file is not a zip");
            return;
        }
        if (archive.size() > settings.maxArchiveBytes) {
            Answer(reply, 413, ExportCommand, 5, "state_file is too large");
            return;
        }
        // Written beside and renamed, so a reader never sees half an archive.
        std::error_code error;
        fs::create_directories(dir, error);
        const fs::path target = dir / (checked.name + ".zip");
        const fs::path temporary =
            dir /
            (checked.name + ".zip." +
             std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())) + ".tmp");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
            out.close();
            if (!out) error = std::make_error_code(std::errc::io_error);
        }
        if (!error) fs::rename(temporary, target, error);
        if (error) {
            fs::remove(temporary, error);
            Answer(reply, 500, ExportCommand, 6, "cannot store the save");
            return;
        }
        Answer(reply, 200, ExportCommand, 0, "", {{"Test", "saved " + checked.name}});
    });
    server.Post(settings_.apiPath + "/" + ImportCommand,
                [settings = settings_, dir = savesDir_](const httplib::Request& request,
                                                        httplib::Response& reply) {
                    const Checked checked = Check(request, reply, settings, ImportCommand, false);
                    if (!checked.ok) return;
                    std::ifstream in(dir / (checked.name + ".zip"), std::ios::binary);
                    if (!in) {
                        Answer(reply, 404, ImportCommand, 7, "no such save");
                        return;
                    }
                    std::stringstream archive;
                    archive << in.rdbuf();
                    reply.set_content(archive.str(), "archive/zip");
                });
}

}  // namespace DevServer
