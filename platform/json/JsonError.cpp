#include "platform/json/JsonError.h"

#include <utility>

namespace Platform {

JsonError::JsonError(std::string reason) : reason_(std::move(reason)) {
    Rebuild();
}

void JsonError::PrependMember(std::string_view name) {
    std::string path(name);
    if (!path_.empty()) {
        if (path_.front() != '[') path += '.';
        path += path_;
    }
    path_ = std::move(path);
    Rebuild();
}

void JsonError::PrependIndex(std::size_t index) {
    std::string path;
    path += '[';
    path += std::to_string(index);
    path += ']';
    if (!path_.empty()) {
        if (path_.front() != '[') path += '.';
        path += path_;
    }
    path_ = std::move(path);
    Rebuild();
}

void JsonError::Rebuild() {
    message_.clear();
    if (!path_.empty()) {
        message_ += path_;
        message_ += ": ";
    }
    message_ += reason_;
}

}  // namespace Platform
