#include "core/keys/KeyGenerateUtils.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/keys/AudioKey.h"
#include "core/keys/CurrencyKey.h"
#include "core/keys/OrderKey.h"
#include "core/keys/PushNotificationCategoryKey.h"
#include "core/keys/PushNotificationKey.h"
#include "core/keys/ScreenKey.h"
#include "core/keys/TutorialKey.h"
#include "core/keys/TutorialPersonKey.h"

namespace ZazeZode::Core {

namespace {

struct KindEntry {
    std::type_index Type;
    Platform::TypeName Name;
};

template <class K>
KindEntry KindOf() {
    return {std::type_index(typeid(K)), Platform::TypeNameOf<K>()};
}

struct State {
    std::mutex mutex;
    std::vector<std::pair<int, KeyGenerateUtils::Handler>> handlers;
    int nextId = 1;
    std::vector<KindEntry> kinds{KindOf<ScreenKey>(),
                                 KindOf<OrderKey>(),
                                 KindOf<AudioKey>(),
                                 KindOf<CurrencyKey>(),
                                 KindOf<TutorialKey>(),
                                 KindOf<TutorialPersonKey>(),
                                 KindOf<PushNotificationKey>(),
                                 KindOf<PushNotificationCategoryKey>()};
};

State& Instance() {
    static State state;
    return state;
}

}  // namespace

int KeyGenerateUtils::AddKeyGenerateRequested(Handler handler) {
    State& state = Instance();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.handlers.emplace_back(id, std::move(handler));
    return id;
}

void KeyGenerateUtils::RemoveKeyGenerateRequested(int id) {
    State& state = Instance();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.handlers, [id](const auto& entry) { return entry.first == id; });
}

void KeyGenerateUtils::UpdateScriptFile(const KeyGenerateData& data) {
    std::vector<Handler> handlers;
    {
        // Copied so that a handler may unsubscribe while it runs.
        State& state = Instance();
        std::lock_guard lock(state.mutex);
        for (const auto& entry : state.handlers) handlers.push_back(entry.second);
    }
    for (const Handler& handler : handlers) handler(data);
}

bool KeyGenerateUtils::CheckKeySegments(std::string_view keyName) {
    if (keyName.empty()) return true;
    std::unordered_set<std::string_view> seen;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = keyName.find('/', start);
        const std::string_view segment = keyName.substr(start, slash - start);
        if (!seen.insert(segment).second) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

void KeyGenerateUtils::RegisterKeyType(std::type_index type, const Platform::TypeName& name) {
    State& state = Instance();
    std::lock_guard lock(state.mutex);
    for (const KindEntry& kind : state.kinds) {
        if (kind.Type == type) return;
    }
    state.kinds.push_back({type, name});
}

std::pair<std::type_index, Platform::TypeName> KeyGenerateUtils::ResolveKeyType(
    std::string_view name) {
    State& state = Instance();
    std::lock_guard lock(state.mutex);
    for (const KindEntry& kind : state.kinds) {
        if (kind.Name.name == name) return {kind.Type, kind.Name};
    }
    throw std::invalid_argument("No key type with the name " + std::string(name));
}

}  // namespace ZazeZode::Core
