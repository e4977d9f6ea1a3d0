#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZazeZode::Common::Utils {

// One file of a form: its bytes, the field name, the file name and the content type.
struct FileData {
    FileData() = default;
    FileData(std::vector<std::uint8_t> data, std::string name, std::string key, std::string mime)
        : Data(std::move(data)),
          Key(std::move(key)),
          Name(std::move(name)),
          Mime(std::move(mime)) {}

    std::vector<std::uint8_t> Data;
    std::string Key;
    std::string Name;
    std::string Mime;
};

}  // namespace ZazeZode::Common::Utils
