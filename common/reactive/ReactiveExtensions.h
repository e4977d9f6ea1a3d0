#pragma once
// Subscriptions that ignore the value or skip the current one, and a random delay.

#include <functional>
#include <utility>

#include "common/random/IRandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "platform/async/MainLoop.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"

namespace ZazeZode::Common::Utils {

struct ReactiveExtensions {
    // Subjects and properties give their observable side; an observable is taken as it is.
    template <class Source>
    static auto Observe(const Source& source) {
        if constexpr (requires { source.AsObservable(); }) {
            return source.AsObservable();
        } else {
            return source;
        }
    }

    template <class Source>
    [[nodiscard]] static Platform::Disposable Subscribe(const Source& source,
                                                        std::function<void()> action) {
        auto observable = Observe(source);
        if constexpr (requires { observable.Subscribe(std::move(action)); }) {
            return observable.Subscribe(std::move(action));
        } else {
            return observable.Subscribe([action = std::move(action)](const auto&) { action(); });
        }
    }

    // Skip exactly the first value: on a reactive property, the current one replayed at once.
    template <class Source, class Handler>
    [[nodiscard]] static Platform::Disposable SilentSubscribe(const Source& source,
                                                              Handler handler) {
        auto skipped = Observe(source).Skip(1);
        if constexpr (std::is_invocable_v<Handler>) {
            return Subscribe(skipped, std::function<void()>(std::move(handler)));
        } else {
            return skipped.Subscribe(std::move(handler));
        }
    }

    // Every value delayed by one span, drawn once now, uniformly in [minDelay, maxDelay]
    // from the shared generator unless another is given.
    template <class Source>
    static auto RandomDelay(const Source& source, float minDelay, float maxDelay,
                            IRandomGenerator* random = nullptr) {
        float span = random ? RandomUtils::NextFloat(*random, minDelay, maxDelay)
                            : RandomUtils::NextFloat(minDelay, maxDelay);
        return Observe(source).Delay(span, Platform::TimeKind::Scaled);
    }
};

}  // namespace ZazeZode::Common::Utils
