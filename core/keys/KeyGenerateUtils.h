#pragma once

#include <functional>
#include <string_view>
#include <typeindex>
#include <utility>

#include "core/keys/Key.h"
#include "core/keys/KeyGenerateData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The request hook of the table generator, and the checks it relies on. Nothing subscribes
// in a running game, so a request there does nothing.
class KeyGenerateUtils {
public:
    using Handler = std::function<void(const KeyGenerateData&)>;

    // Safe from any thread; handlers run on the thread that raises the request.
    static int AddKeyGenerateRequested(Handler handler);
    static void RemoveKeyGenerateRequested(int id);

    static void UpdateScriptFile(const KeyGenerateData& data);

    // True for no name; else true exactly when the "/" segments (empty ones kept) differ.
    static bool CheckKeySegments(std::string_view keyName);

    // Kinds that ResolveKeyType finds; the framework's own are known from the start.
    template <KeyKind K>
    requires Platform::NamedType<K>
    static void RegisterKeyType() {
        RegisterKeyType(std::type_index(typeid(K)), Platform::TypeNameOf<K>());
    }
    static void RegisterKeyType(std::type_index type, const Platform::TypeName& name);

    // The first registered kind with that short name; throws std::invalid_argument.
    static std::pair<std::type_index, Platform::TypeName> ResolveKeyType(std::string_view name);
};

}  // namespace ZazeZode::Core
