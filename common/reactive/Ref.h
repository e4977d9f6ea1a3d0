#pragma once
// Reads and writes a value somewhere else through a getter and a setter.

#include <functional>
#include <utility>

namespace ZazeZode::Common {

template <class T>
class Ref {
public:
    Ref(std::function<T()> getter, std::function<void(T)> setter)
        : getter_(std::move(getter)), setter_(std::move(setter)) {}

    T Value() const { return getter_(); }
    void SetValue(T value) const { setter_(std::move(value)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
};

}  // namespace ZazeZode::Common
