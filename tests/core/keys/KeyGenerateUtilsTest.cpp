#include <gtest/gtest.h>

#include <stdexcept>

#include "core/keys/KeyGenerateData.h"
#include "core/keys/KeyGenerateUtils.h"
#include "core/keys/ScreenKey.h"

namespace ZazeZode::Core {
namespace {

class EnergyKey : public Key {
    BUNKER_TYPE("ZazeZode.Game", EnergyKey, "ZazeZode.Game")

public:
    using Key::Key;
};

TEST(KeyGenerateUtilsTest, CheckKeySegments) {
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case& c :
         {Case{"", true}, Case{"Main", true}, Case{"A/B/C", true}, Case{"A//B", true},
          Case{"A/B/A", false}, Case{"A/A", false}, Case{"A//B//", false}}) {
        EXPECT_EQ(KeyGenerateUtils::CheckKeySegments(c.name), c.ok) << c.name;
    }
}

TEST(KeyGenerateUtilsTest, DataDefaultsFromTheKind) {
    const KeyGenerateData data = KeyGenerateData::For<EnergyKey>([] {
        return KeyGenerateData::ValuesDict{{"Main", "guid"}};
    });
    EXPECT_EQ(data.ClassName(), "EnergyKeys");
    EXPECT_EQ(data.NamespaceValue(), "ZazeZode.Game");
    EXPECT_EQ(data.KeyType(), std::type_index(typeid(EnergyKey)));
    EXPECT_EQ(data.GetValuesDict().at(0).second, "guid");
}

TEST(KeyGenerateUtilsTest, ResolvesRegisteredKindsByShortName) {
    const KeyGenerateData screens("ScreenKey", "Screens", "Game", {});
    EXPECT_EQ(screens.KeyType(), std::type_index(typeid(ScreenKey)));
    EXPECT_THROW(KeyGenerateUtils::ResolveKeyType("EnergyKey"), std::invalid_argument);
    KeyGenerateUtils::RegisterKeyType<EnergyKey>();
    EXPECT_EQ(KeyGenerateUtils::ResolveKeyType("EnergyKey").first,
              std::type_index(typeid(EnergyKey)));
    EXPECT_THROW(KeyGenerateUtils::ResolveKeyType("Key"), std::invalid_argument);
}

TEST(KeyGenerateUtilsTest, UpdateScriptFileReachesOnlyCurrentSubscribers) {
    const KeyGenerateData data = KeyGenerateData::For<ScreenKey>({});
    KeyGenerateUtils::UpdateScriptFile(data);  // nobody listens: nothing happens
    int calls = 0;
    const int id = KeyGenerateUtils::AddKeyGenerateRequested([&](const KeyGenerateData& request) {
        EXPECT_EQ(request.ClassName(), "ScreenKeys");
        ++calls;
    });
    KeyGenerateUtils::UpdateScriptFile(data);
    KeyGenerateUtils::RemoveKeyGenerateRequested(id);
    KeyGenerateUtils::UpdateScriptFile(data);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ZazeZode::Core
