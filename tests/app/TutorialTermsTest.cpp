// The tutorial talks to the player in one voice: in Russian the informal address throughout,
// so no saying of its tables uses the formal pronoun or the formal imperative.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonValue.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;

// Words of a UTF-8 text: runs of bytes between ASCII spaces and punctuation, and between
// the Russian quotes and dashes (which start with 0xC2 or 0xE2).
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool letter = byte >= 0x80 ? byte == 0xD0 || byte == 0xD1 || (byte & 0xC0) == 0x80
                                         : std::isalpha(byte) != 0;
        if (letter) {
            word += text[i];
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool Formal(const std::string& word) {
    for (std::string_view pronoun : {"Вы", "вы", "Вас", "вас", "Вам", "вам", "Вами", "вами"}) {
        if (word == pronoun) return true;
    }
    for (std::string_view stem : {"Ваш", "ваш"}) {
        if (word.starts_with(stem)) return true;
    }
    // "Нажмите", "соедините", "откройте": an imperative of more than three letters.
    for (std::string_view ending : {"ите", "йте"}) {
        if (word.size() > ending.size() + 6 && word.ends_with(ending)) return true;
    }
    return false;
}

TEST(TutorialTermsTest, TheRussianSayingsUseTheInformalAddress) {
    // A table of the test's own shows the check finds each formal form.
    for (const char* formal :
         {"Нажмите, чтобы продолжить", "Это ваше поле", "Вам сюда", "Откройте станции"}) {
        bool found = false;
        for (const std::string& word : Words(formal)) found = found || Formal(word);
        EXPECT_TRUE(found) << formal;
    }
    for (const char* informal : {"Нажми, чтобы продолжить", "Это твоё поле", "Открой станции"}) {
        for (const std::string& word : Words(informal)) EXPECT_FALSE(Formal(word)) << informal;
    }

    const fs::path folder = TestSupport::SourcePath("content") / "localization";
    for (const char* table : {"Tutorial.json", "TutorialOverlay.json"}) {
        std::ifstream in(folder / table);
        const Platform::JsonValue terms = Platform::JsonValue::parse(in, nullptr, false)["terms"];
        ASSERT_TRUE(terms.is_object()) << table;
        for (const auto& [term, texts] : terms.items()) {
            const std::string russian = texts.value("ru", "");
            for (const std::string& word : Words(russian)) {
                EXPECT_FALSE(Formal(word)) << table << " " << term << ": " << russian;
            }
        }
    }
}

}  // namespace
}  // namespace Bunker
