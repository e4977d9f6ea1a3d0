#pragma once
// A lazy, re-enumerable sequence of T. It holds only what its maker captured; every call
// of begin() starts a new, independent enumeration with its own copy of those arguments
// and its own progress, so enumerating twice does all the work twice. There is no reset:
// enumerate again to start over.

#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

#include "common/sequences/Generator.h"
#include "common/sequences/HeldRange.h"

namespace ZazeZode::Common {

template <class T>
class Sequence {
public:
    using value_type = T;
    using Factory = std::function<Generator<T>()>;

    explicit Sequence(Factory factory) : factory_(std::move(factory)) {}

    // A lazy view of any range whose elements convert to T.
    template <class R>
    requires std::ranges::input_range<const std::remove_cvref_t<R>>
    static Sequence From(R&& range) {
        return Sequence([held = Hold(std::forward<R>(range))]() { return Run(held); });
    }

    typename Generator<T>::Iterator begin() const { return factory_().begin(); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    template <class R>
    static Generator<T> Run(HeldRange<R> range) {
        for (const auto& element : range.Get()) co_yield element;
    }

    Factory factory_;
};

}  // namespace ZazeZode::Common
