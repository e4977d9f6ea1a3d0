#pragma once
// The game's one shared pseudo-random generator and the drawing rules built on it. Every
// rule takes an optional generator; without one it draws from the shared generator, which
// the program seeds from `--seed` and tests replace through SetRandom. The shared generator
// is not guarded: it is used from the main thread.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/random/IRandomGenerator.h"

namespace ZazeZode::Common {

namespace RandomDetail {

template <class R>
using ItemOf = std::ranges::range_value_t<const R>;

template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

// Only function pointers and std::function can be absent; any other callable is present.
template <class F>
bool IsAbsent(const F& function) {
    if constexpr (std::is_pointer_v<F> || IsStdFunction<F>::value) {
        return !function;
    } else {
        return false;
    }
}

template <class R>
concept IndexableItems =
    std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>;

template <class M>
concept ProbabilityMap = std::ranges::input_range<const M> && requires(ItemOf<M> entry) {
    static_cast<std::int32_t>(std::get<0>(entry));
    static_cast<float>(std::get<1>(entry));
};

inline std::int32_t CountOf(std::size_t size) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(size, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace RandomDetail

class RandomUtils {
public:
    // The shared generator, made on first use with a non-reproducible seed.
    static IRandomGenerator& Random();
    // Replaces the shared generator and gives back the one it replaced; an empty pointer
    // makes the next use create a fresh one.
    static std::shared_ptr<IRandomGenerator> SetRandom(std::shared_ptr<IRandomGenerator> random);
    // Makes the shared generator reproducible from this seed on.
    static void Seed(std::uint64_t seed);

    // Weighted pick: the index of the drawn weight; 0 when no weight was drawn (all 0),
    // -1 for no weights.
    static std::int32_t GetRandomIndexFromProbabilityArray(std::span<const float> weights,
                                                           IRandomGenerator* random = nullptr);

    // Weighted pick over (key, weight) entries in their enumeration order (the map is
    // enumerated twice); the first key when none was drawn, -1 for an empty map.
    template <RandomDetail::ProbabilityMap M>
    static std::int32_t GetRandomKeyFromProbabilityMap(const M& map,
                                                       IRandomGenerator* random = nullptr) {
        float sum = 0.0f;
        for (const auto& entry : map) sum += static_cast<float>(std::get<1>(entry));
        double r = Resolve(random).NextDouble() * sum;
        std::optional<std::int32_t> first;
        for (const auto& entry : map) {
            const auto key = static_cast<std::int32_t>(std::get<0>(entry));
            if (!first) first = key;
            r -= static_cast<float>(std::get<1>(entry));
            if (r < 0) return key;
        }
        return first.value_or(-1);
    }

    // Uniform pick; none for an empty sequence.
    template <std::ranges::input_range R>
    static std::optional<RandomDetail::ItemOf<R>> GetRandomItem(
        const R& items, IRandomGenerator* random = nullptr) {
        if constexpr (RandomDetail::IndexableItems<R>) {
            const std::int32_t count = RandomDetail::CountOf(std::ranges::size(items));
            const std::int32_t index = Resolve(random).Next(0, count);
            if (index < 0 || index >= count) return std::nullopt;
            return std::ranges::begin(items)[index];
        } else {
            return GetRandomItem(ToList(items), random);
        }
    }

    // Pick by weight. The weight function runs once per item to form the sum and again
    // for each item visited, so it must give the same weight both times. None when the
    // function is absent or there are no items; the first item when none was drawn.
    template <std::ranges::input_range R, class W>
    requires std::invocable < const W&, const RandomDetail::ItemOf<R>
    & > static std::optional<RandomDetail::ItemOf<R>> GetRandomItem(
            const R& items, const W& weight, IRandomGenerator* random = nullptr) {
        if (RandomDetail::IsAbsent(weight)) return std::nullopt;
        float sum = 0.0f;
        bool any = false;
        for (const auto& item : items) {
            sum += static_cast<float>(std::invoke(weight, item));
            any = true;
        }
        if (!any) return std::nullopt;
        double r = Resolve(random).NextDouble() * sum;
        std::optional<RandomDetail::ItemOf<R>> first;
        for (const auto& item : items) {
            if (!first) first = item;
            r -= static_cast<float>(std::invoke(weight, item));
            if (r < 0) return item;
        }
        return first;
    }

    // `count` items: independent uniform picks, or with `distinct` each item at most once
    // (all items in random order when `count` reaches their number).
    template <std::ranges::input_range R>
    static std::vector<RandomDetail::ItemOf<R>> GetRandomItems(const R& items, std::int32_t count,
                                                               IRandomGenerator* random = nullptr,
                                                               bool distinct = false) {
        using Item = RandomDetail::ItemOf<R>;
        if (count <= 0) return {};
        if constexpr (!RandomDetail::IndexableItems<R>) {
            return GetRandomItems(ToList(items), count, random, distinct);
        } else {
            IRandomGenerator& generator = Resolve(random);
            const std::int32_t n = RandomDetail::CountOf(std::ranges::size(items));
            if (n == 0) return {};
            const auto at = [&items](std::int32_t index) -> const Item& {
                return std::ranges::begin(items)[index];
            };
            std::vector<Item> result;
            if (!distinct) {
                result.reserve(static_cast<std::size_t>(count));
                for (std::int32_t i = 0; i < count; ++i) result.push_back(at(generator.Next(0, n)));
            } else if (count >= n) {
                std::vector<std::pair<std::int32_t, std::int32_t>> keyed;  // (key, index)
                keyed.reserve(static_cast<std::size_t>(n));
                for (std::int32_t i = 0; i < n; ++i) keyed.emplace_back(generator.Next(), i);
                std::ranges::stable_sort(keyed, {}, &std::pair<std::int32_t, std::int32_t>::first);
                result.reserve(keyed.size());
                for (const auto& entry : keyed) result.push_back(at(entry.second));
            } else {
                std::vector<std::int32_t> indices(static_cast<std::size_t>(n));
                for (std::int32_t i = 0; i < n; ++i) indices[i] = i;
                result.reserve(static_cast<std::size_t>(count));
                for (std::int32_t i = 0; i < count; ++i) {
                    std::swap(indices[i], indices[generator.Next(i, n)]);
                    result.push_back(at(indices[i]));
                }
            }
            return result;
        }
    }

    // Uniform in [minimum, maximum).
    static double NextDouble(IRandomGenerator& random, double minimum, double maximum);
    static double NextDouble(double minimum, double maximum);
    static float NextFloat(IRandomGenerator& random, float minimum, float maximum);
    static float NextFloat(float minimum, float maximum);
    // In [minimum, maximum], rounded half to even from a uniform double.
    static std::int64_t NextLong(IRandomGenerator& random, std::int64_t minimum,
                                 std::int64_t maximum);
    static std::int64_t NextLong(std::int64_t minimum, std::int64_t maximum);

    // True when the next double is at most `probability`.
    static bool GetBoolFromProbability(float probability, IRandomGenerator* random = nullptr);

private:
    static IRandomGenerator& Resolve(IRandomGenerator* random) {
        return random != nullptr ? *random : Random();
    }

    template <class R>
    static std::vector<RandomDetail::ItemOf<R>> ToList(const R& items) {
        std::vector<RandomDetail::ItemOf<R>> list;
        for (const auto& item : items) list.push_back(item);
        return list;
    }
};

}  // namespace ZazeZode::Common
