#pragma once
// Helpers the rest of the system calls on its sequences, lists, sets and arrays.
// Lazy builders (Examine, Convert, FilterCast, PrependWith, PrependIf, AppendWith,
// AppendIf) only capture their arguments and return a Sequence; conditions, producers,
// actions and converters run, and inputs are enumerated, while it is enumerated, and again
// on every enumeration. A source that is a named range is held by reference (its owner
// keeps it alive); a temporary one is taken over. The eager helpers work at the call.

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/random/IRandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "common/sequences/ElementCast.h"
#include "common/sequences/Generator.h"
#include "common/sequences/HeldRange.h"
#include "common/sequences/Sequence.h"

namespace ZazeZode::Common {

// An operation that is not valid for the state of its argument (a minimum of no elements).
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace SequenceDetail {

// A range the builders can enumerate again and again: iterable through a const reference.
template <class R>
concept ReiterableRange = std::ranges::input_range<const std::remove_cvref_t<R>>;

template <class R>
using ValueOf = std::ranges::range_value_t<const std::remove_cvref_t<R>>;

template <class P, class T>
concept ElementPart = std::convertible_to<P, T>;

template <class P, class T>
concept ProducerPart = !ElementPart<P, T> && std::invocable<std::decay_t<P>&> &&
                       std::convertible_to<std::invoke_result_t<std::decay_t<P>&>, T>;

template <class P, class T>
concept RangePart = !ElementPart<P, T> && !ProducerPart<P, T> && ReiterableRange<P> &&
                    std::convertible_to<std::ranges::range_reference_t<const std::decay_t<P>>, T>;

template <class P, class T>
concept PartOf = ElementPart<P, T> || ProducerPart<P, T> || RangePart<P, T>;

template <class C>
concept FlagCondition = std::same_as < std::remove_cvref_t<C>,
bool > ;

template <class C>
concept FunctionCondition = !FlagCondition<C> && std::invocable<std::decay_t<C>&> &&
                            std::convertible_to<std::invoke_result_t<std::decay_t<C>&>, bool>;

template <class C, class R>
concept SourceCondition =
    !FlagCondition<C> && !FunctionCondition<C> &&
    std::invocable<std::decay_t<C>&, const std::remove_cvref_t<R>&> &&
    std::convertible_to<std::invoke_result_t<std::decay_t<C>&, const std::remove_cvref_t<R>&>,
                        bool>;

// The captured parts. Each enumeration works on its own copy.
template <class T>
struct Element {
    T value;
};
template <class F>
struct Producer {
    F producer;
};
template <class R>
struct Range {
    HeldRange<R> range;
};

template <class T, class P>
auto MakePart(P&& part) {
    if constexpr (ElementPart<P, T>) {
        return Element<T>{T(std::forward<P>(part))};
    } else if constexpr (ProducerPart<P, T>) {
        return Producer<std::decay_t<P>>{std::forward<P>(part)};
    } else {
        return Range<std::remove_cvref_t<P>>{Hold(std::forward<P>(part))};
    }
}

struct Flag {
    bool value;
    template <class R>
    bool operator()(const R&) const {
        return value;
    }
};
template <class F>
struct Function {
    F function;
    template <class R>
    bool operator()(const R&) {
        return static_cast<bool>(std::invoke(function));
    }
};
template <class F>
struct OnSource {
    F function;
    template <class R>
    bool operator()(const R& source) {
        return static_cast<bool>(std::invoke(function, source));
    }
};

template <class R, class C>
auto MakeCondition(C&& condition) {
    if constexpr (FlagCondition<C>) {
        return Flag{condition};
    } else if constexpr (FunctionCondition<C>) {
        return Function<std::decay_t<C>>{std::forward<C>(condition)};
    } else {
        return OnSource<std::decay_t<C>>{std::forward<C>(condition)};
    }
}

template <class T, class Source, class Condition, class Part>
Generator<T> PrependRun(HeldRange<Source> source, Condition condition, Part part) {
    if (condition(source.Get())) {
        if constexpr (std::same_as<Part, Element<T>>) {
            co_yield part.value;
        } else if constexpr (requires { part.producer; }) {
            co_yield static_cast<T>(std::invoke(part.producer));
        } else {
            for (const auto& element : part.range.Get()) co_yield element;
        }
    }
    for (const auto& element : source.Get()) co_yield element;
}

template <class T, class Source, class Condition, class Part>
Generator<T> AppendRun(HeldRange<Source> source, Condition condition, Part part) {
    for (const auto& element : source.Get()) co_yield element;
    if (condition(source.Get())) {
        if constexpr (std::same_as<Part, Element<T>>) {
            co_yield part.value;
        } else if constexpr (requires { part.producer; }) {
            co_yield static_cast<T>(std::invoke(part.producer));
        } else {
            for (const auto& element : part.range.Get()) co_yield element;
        }
    }
}

template <class T, class Source, class Action>
Generator<T> ExamineRun(HeldRange<Source> source, Action action) {
    for (const auto& element : source.Get()) {
        std::invoke(action, element);
        co_yield element;
    }
}

template <class T, class Source, class Converter>
Generator<T> ConvertRun(HeldRange<Source> source, Converter converter) {
    for (const auto& element : source.Get())
        co_yield static_cast<T>(std::invoke(converter, element));
}

template <class T, class Source>
Generator<typename ElementCast<T, ValueOf<Source>>::Result> FilterCastRun(
    HeldRange<Source> source) {
    for (const auto& element : source.Get()) {
        auto cast = ElementCast<T, ValueOf<Source>>::TryCast(element);
        if (cast) co_yield *cast;
    }
}

template <class R>
std::vector<ValueOf<R>> ToList(const R& range) {
    std::vector<ValueOf<R>> list;
    if constexpr (std::ranges::sized_range<const R>) list.reserve(std::ranges::size(range));
    for (const auto& element : range) list.push_back(element);
    return list;
}

template <class L, class R>
bool SameObject(const L& left, const R& right) {
    if constexpr (std::same_as<L, R>) {
        return std::addressof(left) == std::addressof(right);
    } else {
        return false;
    }
}

template <class R>
using ForEachResult = std::conditional_t<std::is_lvalue_reference_v<R>, R, std::remove_cvref_t<R>>;

}  // namespace SequenceDetail

class SequenceExtensions {
public:
    // ---- Lazy builders ----

    // Every element of `source`, `action` called on each just before it is handed out.
    template <SequenceDetail::ReiterableRange R, class F>
    static Sequence<SequenceDetail::ValueOf<R>> Examine(R&& source, F action) {
        using T = SequenceDetail::ValueOf<R>;
        return Sequence<T>([held = Hold(std::forward<R>(source)), action]() {
            return SequenceDetail::ExamineRun<T>(held, action);
        });
    }

    // The converter's result for every element of `source`.
    template <SequenceDetail::ReiterableRange R, class F,
              class T = std::remove_cvref_t<std::invoke_result_t<
                  F&, std::ranges::range_reference_t<const std::remove_cvref_t<R>>>>>
    static Sequence<T> Convert(R&& source, F converter) {
        return Sequence<T>([held = Hold(std::forward<R>(source)), converter]() {
            return SequenceDetail::ConvertRun<T>(held, converter);
        });
    }

    // The elements of `source` that are present and of type T (see ElementCast).
    template <class T, SequenceDetail::ReiterableRange R>
    requires CastableElement<T, SequenceDetail::ValueOf<R>>
    static auto FilterCast(R&& source) {
        using Result = typename ElementCast<T, SequenceDetail::ValueOf<R>>::Result;
        using Source = std::remove_cvref_t<R>;
        return Sequence<Result>([held = Hold(std::forward<R>(source))]() {
            return SequenceDetail::FilterCastRun<T, Source>(held);
        });
    }

    // `prepend` (an element, a producer called once per enumeration, or a sequence), then
    // `source`.
    template <SequenceDetail::ReiterableRange R, class P>
    requires SequenceDetail::PartOf<P, SequenceDetail::ValueOf<R>>
    static Sequence<SequenceDetail::ValueOf<R>> PrependWith(R&& source, P&& prepend) {
        return PrependIf(std::forward<R>(source), true, std::forward<P>(prepend));
    }

    // As PrependWith, the leading part only when `condition` (a flag, a function of
    // nothing, or a function of `source`) holds; it is evaluated once per enumeration, at
    // the first request, before `source` is touched.
    template <SequenceDetail::ReiterableRange R, class C, class P>
    requires SequenceDetail::PartOf<P, SequenceDetail::ValueOf<R>> &&
        (SequenceDetail::FlagCondition<C> || SequenceDetail::FunctionCondition<C> ||
         SequenceDetail::SourceCondition<
             C, R>)static Sequence<SequenceDetail::ValueOf<R>> PrependIf(R&& source, C&& condition,
                                                                         P&& prepend) {
        using T = SequenceDetail::ValueOf<R>;
        using Source = std::remove_cvref_t<R>;
        return Sequence<T>(
            [held = Hold(std::forward<R>(source)),
             test = SequenceDetail::MakeCondition<Source>(std::forward<C>(condition)),
             part = SequenceDetail::MakePart<T>(std::forward<P>(prepend))]() {
                return SequenceDetail::PrependRun<T>(held, test, part);
            });
    }

    // `source`, then `append`.
    template <SequenceDetail::ReiterableRange R, class P>
    requires SequenceDetail::PartOf<P, SequenceDetail::ValueOf<R>>
    static Sequence<SequenceDetail::ValueOf<R>> AppendWith(R&& source, P&& append) {
        return AppendIf(std::forward<R>(source), true, std::forward<P>(append));
    }

    // As AppendWith, the trailing part only when `condition` (a flag or a function of
    // nothing) holds; it is evaluated only once `source` has run out, so a consumer that
    // stops early never touches the condition or the trailing part.
    template <SequenceDetail::ReiterableRange R, class C, class P>
    requires SequenceDetail::PartOf<P, SequenceDetail::ValueOf<R>> &&
        (SequenceDetail::FlagCondition<C> || SequenceDetail::FunctionCondition<C>)static Sequence<
            SequenceDetail::ValueOf<R>> AppendIf(R&& source, C&& condition, P&& append) {
        using T = SequenceDetail::ValueOf<R>;
        using Source = std::remove_cvref_t<R>;
        return Sequence<T>(
            [held = Hold(std::forward<R>(source)),
             test = SequenceDetail::MakeCondition<Source>(std::forward<C>(condition)),
             part = SequenceDetail::MakePart<T>(std::forward<P>(append))]() {
                return SequenceDetail::AppendRun<T>(held, test, part);
            });
    }

    // ---- Eager helpers ----

    // Calls `action` on every element in order (with its index from 0 when the action
    // takes two arguments) and hands back `source` itself: the same object for a named
    // range, the moved-in one for a temporary.
    template <std::ranges::input_range R, class F>
    static SequenceDetail::ForEachResult<R&&> ForEach(R&& source, F&& action) {
        using Reference = std::ranges::range_reference_t<R&>;
        std::int32_t index = 0;
        for (auto&& element : source) {
            if constexpr (std::invocable<F&, Reference>) {
                std::invoke(action, element);
            } else {
                static_assert(std::invocable<F&, Reference, std::int32_t>,
                              "ForEach takes an action of (element) or (element, index)");
                std::invoke(action, element, index++);
            }
        }
        return std::forward<R>(source);
    }

    // Appends every element of `collection` to `list` (a list appending to itself appends
    // a copy of what it held).
    template <class L, std::ranges::input_range R>
    requires requires(L& list, std::ranges::range_reference_t<const R> element) {
        list.push_back(element);
    }
    static void AddRange(L& list, const R& collection) {
        if (SequenceDetail::SameObject(list, collection)) {
            const L copy = list;
            AddRange(list, copy);
        } else if constexpr (requires {
                                 list.insert(list.end(), std::ranges::begin(collection),
                                             std::ranges::end(collection));
                             }) {
            list.insert(list.end(), std::ranges::begin(collection), std::ranges::end(collection));
        } else {
            for (const auto& element : collection) list.push_back(element);
        }
    }

    // Adds every element of `range` to the set; elements already present stay as they are.
    template <class S, std::ranges::input_range R>
    requires(!requires(S & set, std::ranges::range_reference_t<const R> element) {
        set.push_back(element);
    }) &&
        requires(S& set, std::ranges::range_reference_t<const R> element) {
        set.insert(element);
    }
    static void AddRange(S& hashSet, const R& range) {
        if (SequenceDetail::SameObject(hashSet, range)) return;
        for (const auto& element : range) hashSet.insert(element);
    }

    template <std::ranges::range L>
    static bool IsNullOrEmpty(const L* list) {
        return list == nullptr || std::ranges::empty(*list);
    }
    template <std::ranges::range L>
    static bool IsNullOrEmpty(const std::shared_ptr<L>& list) {
        return IsNullOrEmpty(list.get());
    }
    template <std::ranges::range L>
    static bool IsNullOrEmpty(const std::unique_ptr<L>& list) {
        return IsNullOrEmpty(list.get());
    }
    template <std::ranges::range L>
    static bool IsNullOrEmpty(const std::optional<L>& list) {
        return !list.has_value() || std::ranges::empty(*list);
    }
    template <std::ranges::range L>
    static bool IsNullOrEmpty(const L& list) {
        return std::ranges::empty(list);
    }

    // Writes `item` into every existing position; the count does not change.
    template <std::ranges::forward_range L, class U>
    static void Populate(L&& list, const U& item) {
        for (auto&& slot : list) slot = item;
    }

    // In place, in the natural ascending order; equal elements may end in any order.
    template <std::ranges::forward_range L>
    static void Sort(L&& list) {
        SortBy(list, std::ranges::less{});
    }

    // In place by `comparison` (negative: first before second).
    template <std::ranges::forward_range L, class C>
    requires requires(C& comparison, std::ranges::range_reference_t<L> element) {
        { std::invoke(comparison, element, element) } -> std::convertible_to<std::int32_t>;
    } &&(!std::same_as<std::invoke_result_t<C&, std::ranges::range_reference_t<L>,
                                            std::ranges::range_reference_t<L>>,
                       bool>)static void Sort(L&& list, C comparison) {
        SortBy(list, [&comparison](const auto& first, const auto& second) {
            return std::invoke(comparison, first, second) < 0;
        });
    }

    // A new list of the elements that match, in their order.
    template <std::ranges::input_range R, class F>
    static std::vector<std::ranges::range_value_t<const R>> FindAll(const R& readOnlyList,
                                                                    F&& match) {
        std::vector<std::ranges::range_value_t<const R>> found;
        for (const auto& element : readOnlyList) {
            if (std::invoke(match, element)) found.push_back(element);
        }
        return found;
    }

    // Position of the first match; -1 when none.
    template <std::ranges::input_range R, class F>
    static std::int32_t FindIndex(const R& readOnlyList, F&& match) {
        std::int32_t index = 0;
        for (const auto& element : readOnlyList) {
            if (std::invoke(match, element)) return index;
            ++index;
        }
        return -1;
    }

    // Position of the first element equal (by its ==) to `elementToFind`; -1 when none.
    // Serves read-only lists and arrays alike. Pointers compare as references: two
    // absent ones are equal, an absent one equals no present one.
    template <std::ranges::input_range R, class E>
    requires std::equality_comparable_with < std::ranges::range_reference_t<const R>,
    const E& > static std::int32_t IndexOf(const R& self, const E& elementToFind) {
        std::int32_t index = 0;
        for (const auto& element : self) {
            if (element == elementToFind) return index;
            ++index;
        }
        return -1;
    }

    // A shuffled copy (inside-out Fisher-Yates): exactly one draw of [0, i + 1) per
    // position i, in order, from `random` or the shared generator.
    template <SequenceDetail::ReiterableRange R>
    static std::vector<SequenceDetail::ValueOf<R>> Shuffle(const R& input,
                                                           IRandomGenerator* random = nullptr) {
        if constexpr (!(std::ranges::random_access_range<const R> &&
                        std::ranges::sized_range<const R>)) {
            return Shuffle(SequenceDetail::ToList(input), random);
        } else {
            IRandomGenerator& generator = random != nullptr ? *random : RandomUtils::Random();
            std::vector<SequenceDetail::ValueOf<R>> result = SequenceDetail::ToList(input);
            const auto count = static_cast<std::int32_t>(result.size());
            for (std::int32_t i = 0; i < count; ++i) {
                const std::int32_t j = generator.Next(0, i + 1);
                if (j != i) result[i] = result[j];
                result[j] = std::ranges::begin(input)[i];
            }
            return result;
        }
    }

    // The element with the smallest key; the earliest among equal smallest keys.
    // Throws InvalidOperationError("Sequence contains no elements") for no elements.
    template <std::ranges::input_range R, class F>
    requires std::three_way_comparable<
        std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<const R>>>>
    static std::ranges::range_value_t<const R> MinBy(const R& source, F&& selector) {
        auto iterator = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (iterator == end) ThrowNoElements();
        std::ranges::range_value_t<const R> best = *iterator;
        auto bestKey = std::invoke(selector, best);
        for (++iterator; iterator != end; ++iterator) {
            auto key = std::invoke(selector, *iterator);
            if (std::compare_three_way{}(key, bestKey) < 0) {
                best = *iterator;
                bestKey = std::move(key);
            }
        }
        return best;
    }

    // The first element that is present and of type T; the default of the result
    // (absent, or zero) when none is.
    template <class T, std::ranges::input_range R>
    requires CastableElement<T, std::ranges::range_value_t<const R>>
    static auto Find(const R& source) {
        using Cast = ElementCast<T, std::ranges::range_value_t<const R>>;
        for (const auto& element : source) {
            auto cast = Cast::TryCast(element);
            if (cast) return *std::move(cast);
        }
        return typename Cast::Result{};
    }

private:
    [[noreturn]] static void ThrowNoElements();

    template <class L, class Less>
    static void SortBy(L& list, Less less) {
        if constexpr (std::ranges::random_access_range<L>) {
            std::ranges::sort(list, less);
        } else {
            auto sorted = SequenceDetail::ToList(list);
            std::ranges::sort(sorted, less);
            auto position = std::ranges::begin(list);
            for (auto& element : sorted) *position++ = std::move(element);
        }
    }
};

}  // namespace ZazeZode::Common
