#pragma once
// How a lazy sequence keeps a range it will enumerate later: a named range (an lvalue) by
// reference, which its owner keeps alive as with any view; a temporary by taking it over,
// so it cannot dangle. Copies share the range, so every enumeration sees the same one.

#include <memory>
#include <type_traits>
#include <utility>

namespace ZazeZode::Common {

template <class R>
class HeldRange {
public:
    static HeldRange Borrow(const R& range) { return HeldRange(nullptr, &range); }
    static HeldRange Own(R range) {
        auto owned = std::make_shared<const R>(std::move(range));
        const R* pointer = owned.get();
        return HeldRange(std::move(owned), pointer);
    }

    const R& Get() const { return *pointer_; }

private:
    HeldRange(std::shared_ptr<const R> owned, const R* pointer)
        : owned_(std::move(owned)), pointer_(pointer) {}

    std::shared_ptr<const R> owned_;
    const R* pointer_;
};

template <class T>
class Sequence;

template <class T>
struct IsSequence : std::false_type {};
template <class T>
struct IsSequence<Sequence<T>> : std::true_type {};

// Sequences are cheap handles and are always copied, named or not.
template <class R>
HeldRange<std::remove_cvref_t<R>> Hold(R&& range) {
    using Range = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R> && !IsSequence<Range>::value) {
        return HeldRange<Range>::Borrow(range);
    } else {
        return HeldRange<Range>::Own(Range(std::forward<R>(range)));
    }
}

}  // namespace ZazeZode::Common
