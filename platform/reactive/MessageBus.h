#pragma once
// Loosely coupled messages keyed by their type: Publish<T> reaches, synchronously and in
// subscription order, every current subscriber of Receive<T>. A message with no receiver is
// dropped. One bus lives in the injection container; it is not a global.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace Platform {

class MessageBus {
public:
    MessageBus() = default;
    ~MessageBus() = default;
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

    template <class T>
    void Publish(const T& message) {
        using Message = std::remove_cvref_t<T>;
        auto it = channels_.find(std::type_index(typeid(Message)));
        if (it == channels_.end()) return;
        static_cast<Channel<Message>&>(*it->second).subject.OnNext(message);
    }

    template <class T>
    Observable<std::remove_cvref_t<T>> Receive() {
        using Message = std::remove_cvref_t<T>;
        std::unique_ptr<IChannel>& channel = channels_[std::type_index(typeid(Message))];
        if (!channel) channel = std::make_unique<Channel<Message>>();
        return static_cast<Channel<Message>&>(*channel).subject.AsObservable();
    }

private:
    struct IChannel {
        virtual ~IChannel() = default;
    };
    template <class T>
    struct Channel final : IChannel {
        Subject<T> subject;
    };

    // Channels are never removed, so a publication in progress keeps its subject.
    std::unordered_map<std::type_index, std::unique_ptr<IChannel>> channels_;
};

}  // namespace Platform
