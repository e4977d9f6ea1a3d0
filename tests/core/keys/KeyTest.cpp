#include <gtest/gtest.h>

#include <unordered_map>

#include "core/keys/AudioKey.h"
#include "core/keys/CurrencyKey.h"
#include "core/keys/Key.h"
#include "core/keys/ScreenKey.h"
#include "core/keys/TutorialKey.h"
#include "platform/json/Json.h"

namespace ZazeZode::Core {
namespace {

constexpr const char* guid = "92517a3b-5ebf-4c00-b861-d2e6c39f97a6";

TEST(KeyTest, KeysOfDifferentKindsWithOneTextAreEqualAndHashAlike) {
    const ScreenKey screen = guid;
    const AudioKey audio(guid);
    EXPECT_TRUE(screen == audio);
    EXPECT_FALSE(screen != audio);
    EXPECT_TRUE(screen.Equals(audio));
    EXPECT_TRUE(Key::Equal(&screen, &audio));
    EXPECT_EQ(screen.GetHashCode(), audio.GetHashCode());
    EXPECT_FALSE(screen == AudioKey("other"));
}

TEST(KeyTest, KeysWithoutTextEqualNothingAndHashToZero) {
    const ScreenKey none;
    const ScreenKey other;
    EXPECT_FALSE(none == none);
    EXPECT_FALSE(none == other);
    EXPECT_FALSE(none.Equals(none));
    EXPECT_FALSE(Key::Equal(&none, &none));
    EXPECT_EQ(none.GetHashCode(), 0u);
    EXPECT_FALSE(none.Contains(""));
    // An empty text is a text.
    EXPECT_TRUE(ScreenKey("") == ScreenKey(""));
}

TEST(KeyTest, MissingKeysCompareEqualOnlyToMissingKeys) {
    const CurrencyKey present(guid);
    EXPECT_TRUE(Key::Equal(nullptr, nullptr));
    EXPECT_FALSE(Key::Equal(&present, nullptr));
    EXPECT_FALSE(Key::Equal(nullptr, &present));
    EXPECT_FALSE(present.Equals(static_cast<const Key*>(nullptr)));
}

TEST(KeyTest, EqualsWithTextComparesTheTexts) {
    EXPECT_TRUE(Key().Equals(std::optional<std::string>()));
    EXPECT_FALSE(Key().Equals(std::optional<std::string>("")));
    EXPECT_TRUE(Key(guid).Equals(std::string_view(guid)));
    EXPECT_FALSE(Key(guid).Equals(std::string_view("92517a3b")));
    EXPECT_TRUE(Key(guid).Contains("5ebf-4c00"));
}

TEST(KeyTest, TextConversions) {
    const TutorialKey missing;
    EXPECT_EQ(Key::ToText(nullptr), std::nullopt);
    EXPECT_EQ(missing.Value(), std::nullopt);
    EXPECT_EQ(missing.ToString(), "");
    const TutorialKey key = std::string(guid);
    const std::string text = key;
    EXPECT_EQ(text, guid);
    EXPECT_EQ(Key::ToText(&key), std::optional<std::string>(guid));
}

TEST(KeyTest, ServesAsDictionaryKeyAcrossCopies) {
    std::unordered_map<ScreenKey, int> map;
    map[ScreenKey(guid)] = 7;
    EXPECT_EQ(map.at(ScreenKey(std::string(guid))), 7);
    EXPECT_FALSE(map.contains(ScreenKey()));
}

struct Holder {
    CurrencyKey Currency;
    ScreenKey Missing;
    std::unordered_map<CurrencyKey, int> Amounts;
    void VisitFields(Platform::JsonFields& fields) {
        fields("currency", Currency);
        fields("missing", Missing);
        fields("amounts", Amounts);
    }
};

TEST(KeyTest, JsonFormIsAnObjectWithValue) {
    Holder holder;
    holder.Currency = guid;
    holder.Amounts[CurrencyKey("gold")] = 5;
    const std::string text = Platform::Json::Serialize(holder);
    EXPECT_EQ(text, std::string("{\"currency\":{\"value\":\"") + guid +
                        "\"},\"missing\":{\"value\":null},\"amounts\":{\"gold\":5}}");

    Holder back;
    back.Missing = "was set";
    Platform::Json::Populate(back, text);
    EXPECT_EQ(back.Currency, holder.Currency);
    EXPECT_FALSE(back.Missing.HasValue());
    EXPECT_EQ(back.Amounts.at(CurrencyKey("gold")), 5);
}

TEST(KeyTest, JsonRejectsOtherForms) {
    for (const char* text : {R"({"currency": "bare text"})", R"({"currency": {"value": 5}})"}) {
        Holder holder;
        std::string error;
        EXPECT_FALSE(Platform::Json::TryPopulate(holder, text, &error)) << text;
        EXPECT_NE(error.find("currency"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ZazeZode::Core
