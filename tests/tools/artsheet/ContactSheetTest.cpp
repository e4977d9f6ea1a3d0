/*
 * Draws contact sheets from a small art folder written to disk anew for each test, and checks the
 * faults listed per sprite, the grid's pixel geometry and the effect of a missing font. The
 * fixture writes the sprite files and a catalogue that names them. Each test then hands the
 * folder, the wanted addresses, a column count and a cell size to ContactSheet::Draw and inspects
 * the sheet it returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/log/LogCapture.h"
#include "tests/support/Support.h"
#include "tools/artsheet/ContactSheet.h"

namespace ArtSheet {
namespace {

namespace fs = std::filesystem;

// A content folder of a few sprites, one of each way a sprite can fail to draw.
class ContactSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path art = dir_.Path() / "art";
        fs::create_directories(art);
        // The map yields its names in byte order, so the catalogue lists Good_10 before Good_2.
        // The order by number that the first test expects therefore has to come from the sheet.
        const std::map<std::string, std::string> files = {
            {"Good_10", R"({"size": [40, 20], "layers": [{"shape": "rect", "fill": "#FF0000"}]})"},
            {"Good_2", R"({"size": [20, 20], "layers": [{"shape": "emoji", "emoji": "🤖"}]})"},
            {"Empty", R"({"size": [20, 20], "layers": []})"},
            {"Broken", R"({"size": [20, 20], "layers": [{"shape": "blob"}]})"},
            {"Twice", R"({"size": [20, 20], "layers": [{"shape": "emoji", "emoji": "🤖🤖"}]})"},
        };
        std::string rows;
        for (const auto& [name, text] : files) {
            // The stream is a temporary, closed at the end of the statement, so the file is
            // complete before a test draws from it.
            std::ofstream(art / (name + ".json")) << text;
            rows += std::string(rows.empty() ? "" : ",") + R"({"address": "art/)" + name +
                    R"(", "path": "art/)" + name + R"(.json", "type": "Sprite"})";
        }
        // No Screen.json is written. The first test expects neither a sprite nor a fault for this
        // row, so it would notice an attempt to draw it.
        rows += R"(, {"address": "art/Screen", "path": "art/Screen.json", "type": "Prefab"})";
        std::ofstream(art / "catalogue.json") << R"({"assets": [)" + rows + "]}";
    }

    Platform::LogCapture log_;
    TestSupport::TempDir dir_;
    Platform::ArtFonts fonts_;
};

TEST_F(ContactSheetTest, NamesEverySpriteThatDidNotDrawInFull) {
    const ContactSheet sheet = ContactSheet::Draw(dir_.Path(), fonts_, {{"art/"}, 3, 40});
    std::vector<std::string> order;
    std::map<std::string, std::string> faults;
    for (const SheetSprite& sprite : sheet.sprites) {
        order.push_back(sprite.address);
        // Every fault is followed by a semicolon, so two faults read "a;b;". A sprite without
        // faults gets no entry in the map.
        for (const std::string& fault : sprite.faults) faults[sprite.address] += fault + ";";
    }
    // Sprites only, in address order with numbers by value.
    EXPECT_EQ(order, (std::vector<std::string>{"art/Broken", "art/Empty", "art/Good_2",
                                               "art/Good_10", "art/Twice"}));
    // Broken, Empty and Twice. This count comes before the lookups below, because operator[] would
    // add an entry for a missing name.
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults["art/Broken"].rfind("does not load: ", 0), 0u) << faults["art/Broken"];
    EXPECT_NE(faults["art/Broken"].find("layers[0].shape"), std::string::npos);
    EXPECT_EQ(faults["art/Empty"], "nothing drawn;");
    // Its only layer left out, the sprite is empty as well.
    EXPECT_EQ(faults["art/Twice"].rfind("layers[0] left out: ", 0), 0u) << faults["art/Twice"];
    EXPECT_TRUE(faults["art/Twice"].ends_with(";nothing drawn;")) << faults["art/Twice"];
    // Counts faults and not sprites: one for Broken, one for Empty and two for Twice.
    EXPECT_EQ(sheet.FaultCount(), 4u);
}

TEST_F(ContactSheetTest, LaysTheSpritesOutInAGridFittedToTheirCells) {
    const ContactSheet sheet =
        ContactSheet::Draw(dir_.Path(), fonts_, {{"art/Good_10", "art/Good_2"}, 3, 40});
    ASSERT_EQ(sheet.sprites.size(), 2u);
    // One row of three cells (40 pixels and a gap each side), a label below, a margin around.
    EXPECT_EQ(sheet.picture.Width(), 8 * 2 + 3 * 52);
    EXPECT_EQ(sheet.picture.Height(), 8 * 2 + 52 + 18);
    // The 40x20 red rectangle of the second cell, centred in its square.
    const Platform::Color red = sheet.picture.PixelAt(8 + 52 + 26, 8 + 6 + 20);
    // The point is (86, 34), the middle of the second cell's square. Good_2 sorts first, so that
    // cell belongs to Good_10, whose 20 rows of red leave 10 blank rows above and below.
    EXPECT_EQ(red, (Platform::Color{255, 0, 0, 255})) << red.ToHex();
}

TEST_F(ContactSheetTest, MissingFontsAreFaultsToo) {
    Platform::ArtSettings settings;
    // A path in the fresh folder where no file exists, so the font is missing whatever the machine
    // has installed. It must be set before the fonts are built from the settings.
    settings.emojiFont = dir_.Path() / "none.ttf";
    Platform::ArtFonts fonts(settings);
    const ContactSheet sheet = ContactSheet::Draw(dir_.Path(), fonts, {{"art/Good_2"}, 3, 40});
    ASSERT_EQ(sheet.sprites.size(), 1u);
    ASSERT_EQ(sheet.sprites[0].faults.size(), 2u);
    EXPECT_EQ(sheet.sprites[0].faults[0], "layers[0] left out: no emoji font");
    EXPECT_EQ(sheet.sprites[0].faults[1], "nothing drawn");
}

}  // namespace
}  // namespace ArtSheet
