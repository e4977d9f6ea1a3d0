#pragma once
// A whole file's bytes, read at the file's size: a stream's doubling leaves a text a third
// larger than its bytes.

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// None when the file does not open or read whole.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace Platform
