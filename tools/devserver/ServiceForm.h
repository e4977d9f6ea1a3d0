#pragma once
// What the development services share: reading a form field of either encoding, answering
// in the backends' JSON envelope, and the deployment settings' sections.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace DevServer {

// A URL-encoded field or a multipart part; empty when absent.
std::string Field(const httplib::Request& request, const std::string& name);

// {"action", "error_code", "error_message"[, "response"]} with the HTTP status.
void Reply(httplib::Response& reply, int status, const std::string& action, int errorCode,
           const std::string& message, nlohmann::json response = nullptr);

// The section of <content>/settings/deployment.json; none when the file or the section is
// missing. False with a reason when the file is there but is not JSON.
bool ReadDeploymentSection(const std::filesystem::path& contentDir, const std::string& name,
                           std::optional<nlohmann::json>& section, std::string& error);

// The path part of a configured address, without a trailing slash; fallback when empty.
std::string ServicePath(const std::string& url, const std::string& fallback);

// A JSON file of the service's data folder; none when missing or not JSON.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path);
// Written beside and renamed into place; false when it could not be.
bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& value);

}  // namespace DevServer
