#include "tools/devserver/SaveService.h"

#include <httplib.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "core/exchange/SaveName.h"
#include "tools/devserver/ServiceForm.h"
#include "tools/devserver/TimeService.h"

namespace DevServer {

namespace {

namespace fs = std::filesystem;

constexpr const char* ExportCommand = "state/save";
constexpr const char* ImportCommand = "state/get-by-name";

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
        Reply(reply, 400, action, 1, "bad state_meta[name]");
        return checked;
    }
    if (package != settings.packageName) {
        Reply(reply, 403, action, 2, "unknown package");
        return checked;
    }
    const std::string keyText = packageFirst ? package + name : name + package;
    const std::string randKey = Field(request, "rand_key");
    if (randKey.empty() ||
        Field(request, "key") != TimeService::Md5(randKey + keyText + settings.secretKey)) {
        Reply(reply, 403, action, 3, "bad signature");
        return checked;
    }
    checked.name = name;
    checked.ok = true;
    return checked;
}

}  // namespace

bool SaveServiceSettings::Load(const fs::path& contentDir, SaveServiceSettings& settings,
                               std::string& error) {
    std::optional<nlohmann::json> section;
    if (!ReadDeploymentSection(contentDir, "save_exchange", section, error)) return false;
    if (!section) return true;
    try {
        settings.apiPath = ServicePath(section->value("url", std::string()), "");
        settings.secretKey = section->value("secret_key", std::string());
        settings.packageName = section->value("package_name", std::string());
    } catch (const nlohmann::json::exception& failure) {
        error = "save_exchange: " + std::string(failure.what());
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
            Reply(reply, 400, ExportCommand, 4, "state_file is not a zip");
            return;
        }
        if (archive.size() > settings.maxArchiveBytes) {
            Reply(reply, 413, ExportCommand, 5, "state_file is too large");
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
            Reply(reply, 500, ExportCommand, 6, "cannot store the save");
            return;
        }
        Reply(reply, 200, ExportCommand, 0, "", {{"Test", "saved " + checked.name}});
    });
    server.Post(settings_.apiPath + "/" + ImportCommand,
                [settings = settings_, dir = savesDir_](const httplib::Request& request,
                                                        httplib::Response& reply) {
                    const Checked checked = Check(request, reply, settings, ImportCommand, false);
                    if (!checked.ok) return;
                    std::ifstream in(dir / (checked.name + ".zip"), std::ios::binary);
                    if (!in) {
                        Reply(reply, 404, ImportCommand, 7, "no such save");
                        return;
                    }
                    std::stringstream archive;
                    archive << in.rdbuf();
                    reply.set_content(archive.str(), "archive/zip");
                });
}

}  // namespace DevServer
