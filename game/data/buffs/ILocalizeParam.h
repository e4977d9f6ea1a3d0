#pragma once

#include <cstddef>
#include <string>

namespace ZazeZode::Game {

// A parameter a buff's description text is filled with.
class ILocalizeParam {
public:
    virtual ~ILocalizeParam() = default;

    virtual bool Equals(const ILocalizeParam& other) const = 0;
    virtual std::size_t GetHashCode() const = 0;
    virtual std::string ToString() const = 0;

    friend bool operator==(const ILocalizeParam& left, const ILocalizeParam& right) {
        return left.Equals(right);
    }
};

}  // namespace ZazeZode::Game
