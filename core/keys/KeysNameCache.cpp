#include "core/keys/KeysNameCache.h"

namespace ZazeZode::Core {

namespace {

struct RegisteredTable {
    std::type_index KeyType;
    KeysNameCache::DescribeTable Describe;
};

// Filled during static initialisation (and by tools before their first lookup), before
// anything reads it.
std::vector<RegisteredTable>& Tables() {
    static std::vector<RegisteredTable> tables;
    return tables;
}

}  // namespace

bool KeysNameCache::AddTable(std::type_index keyType, DescribeTable describe) {
    Tables().push_back({keyType, std::move(describe)});
    return true;
}

const KeysNameCache::Dictionary& KeysNameCache::Keys() {
    // Built once; a magic static also makes a first use off the main thread safe.
    static const Dictionary keys = RefreshCache();
    return keys;
}

KeysNameCache::Dictionary KeysNameCache::RefreshCache() {
    Dictionary keys;
    for (const RegisteredTable& table : Tables()) {
        std::vector<KeyNamePair> pairs;
        WalkScript(pairs, table.Describe());
        std::vector<KeyNamePair>& list = keys[table.KeyType];
        for (KeyNamePair& pair : pairs) list.push_back(std::move(pair));
    }
    return keys;
}

void KeysNameCache::WalkScript(std::vector<KeyNamePair>& pairs, const KeyTableGroup& group,
                               std::string_view prefix) {
    for (const KeyTableEntry& entry : group.Keys) {
        if (entry.Value == nullptr) continue;
        std::string name(prefix);
        name += entry.Name;
        pairs.emplace_back(Key(entry.Value->Value()), std::move(name));
    }
    for (const KeyTableGroup& nested : group.Groups) {
        std::string nestedPrefix(prefix);
        nestedPrefix += nested.Name;
        nestedPrefix += '/';
        WalkScript(pairs, nested, nestedPrefix);
    }
}

std::optional<std::string> KeysNameCache::GetKeyName(const Key& key) {
    const Dictionary& keys = Keys();
    auto found = keys.find(std::type_index(typeid(key)));
    if (found == keys.end()) return key.ToString();
    for (const KeyNamePair& pair : found->second) {
        if (pair.first.Equals(key)) return pair.second;
    }
    return std::nullopt;
}

std::optional<std::string> KeysNameCache::GetKeyName(const Key* key) {
    if (key == nullptr) return std::nullopt;
    return GetKeyName(*key);
}

}  // namespace ZazeZode::Core
