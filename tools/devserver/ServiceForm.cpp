#include "tools/devserver/ServiceForm.h"

#include <httplib.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "common/net/UrlPath.h"

namespace DevServer {

namespace fs = std::filesystem;

std::string Field(const httplib::Request& request, const std::string& name) {
    if (request.has_param(name)) return request.get_param_value(name);
    if (request.has_file(name)) return request.get_file_value(name).content;
    return {};
}

void Reply(httplib::Response& reply, int status, const std::string& action, int errorCode,
           const std::string& message, nlohmann::json response) {
    nlohmann::json answer = {
        {"action", action}, {"error_code", errorCode}, {"error_message", message}};
    if (!response.is_null()) answer["response"] = std::move(response);
    reply.status = status;
    reply.set_content(answer.dump(), "application/json");
}

bool ReadDeploymentSection(const fs::path& contentDir, const std::string& name,
                           std::optional<nlohmann::json>& section, std::string& error) {
    const fs::path path = contentDir / "settings" / "deployment.json";
    std::error_code missing;
    if (!fs::exists(path, missing)) return true;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const nlohmann::json document = nlohmann::json::parse(text.str());
        if (document.is_object() && document.contains(name)) section = document.at(name);
    } catch (const nlohmann::json::exception& failure) {
        error = path.string() + ": " + failure.what();
        return false;
    }
    return true;
}

std::string ServicePath(const std::string& url, const std::string& fallback) {
    return ZazeZode::Common::Utils::BaseUrlOnServer(url, fallback, "");
}

std::optional<nlohmann::json> ReadJsonFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

bool WriteJsonFile(const fs::path& path, const nlohmann::json& value) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary =
        path.string() + "." +
        std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << value.dump(2);
        if (!out) return false;
    }
    fs::rename(temporary, path, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

}  // namespace DevServer
