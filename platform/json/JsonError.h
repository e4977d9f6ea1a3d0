#pragma once
// The one failure of reading JSON: bad text, a token of the wrong kind, a number out of
// range, an unknown "$type". The message names the member path where it happened
// ("rewards[2].$type: unknown type ..."); the path is built while the error unwinds, so
// reading that succeeds pays nothing for it.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace Platform {

class JsonError : public std::exception {
public:
    explicit JsonError(std::string reason);

    // Where the error happened, from the value handed to the reader ("" at the top).
    const std::string& Path() const { return path_; }
    // What was wrong, without the path.
    const std::string& Reason() const { return reason_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // Called by each enclosing level as the error leaves it.
    void PrependMember(std::string_view name);
    void PrependIndex(std::size_t index);

private:
    void Rebuild();

    std::string path_;
    std::string reason_;
    std::string message_;
};

}  // namespace Platform
