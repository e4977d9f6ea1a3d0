/*
 * Feeds command lines to ParseAppOptions and checks either the options or the error text that
 * comes back. The fixture holds a made-up environment whose default content folder really exists,
 * and Parse reads it afresh at each call, so a test changes the environment first and parses
 * afterwards. Failures are matched by a fragment of the message, not the whole of it.
 * SafeAreaInsets is also tested without the parser, as plain arithmetic on a screen size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/AppOptions.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

class AppOptionsTest : public ::testing::Test {
protected:
    AppOptionsResult Parse(std::vector<std::string_view> args) {
        return ParseAppOptions(args, environment);
    }

    // Must stay declared before environment, whose initializer calls dir.Path(); members are built
    // in declaration order.
    TestSupport::TempDir dir;
    // In order: the XDG data home, the home folder and the default content folder.
    AppEnvironment environment{"/xdg", "/home/player", dir.Path()};
};

TEST_F(AppOptionsTest, DefaultsComeFromTheEnvironment) {
    AppOptionsResult result = Parse({});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.frames.has_value());
    EXPECT_FALSE(result.options.screenshot.has_value());
    EXPECT_FALSE(result.options.seed.has_value());
    EXPECT_EQ(result.options.timeScale, 1.0);
    // The XDG folder gets "bunker" appended; a folder given with --data-dir is used exactly as
    // written.
    EXPECT_EQ(result.options.dataDir, "/xdg/bunker");
    EXPECT_EQ(result.options.contentDir, dir.Path());

    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;  // nullptr: an error
    };
    // An empty or relative XDG folder is passed over for .local/share under the home folder. With
    // neither usable there is no data folder to fall back on, and the error has to point to
    // --data-dir.
    const Case cases[] = {
        {"", "/home/player", "/home/player/.local/share/bunker"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/bunker"},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        environment.xdgDataHome = c.xdg;
        environment.home = c.home;
        result = Parse({});
        if (c.expected == nullptr) {
            EXPECT_NE(result.error.find("--data-dir"), std::string::npos) << result.error;
            // An explicit folder needs no environment.
            EXPECT_TRUE(Parse({"--data-dir", "/d"}).Ok());
        } else {
            ASSERT_TRUE(result.Ok()) << result.error;
            EXPECT_EQ(result.options.dataDir, c.expected) << "xdg '" << c.xdg << "'";
        }
    }
}

TEST_F(AppOptionsTest, EveryOptionTakesItsValue) {
    // Kept in a named string because the arguments are string views: a view of a temporary would
    // dangle before Parse reads it.
    const std::string content = (dir.Path()).string();
    // Mixes both spellings, "--name value" and "--name=value". The URL holds an equals sign and a
    // space of its own and must come through whole.
    const AppOptionsResult result =
        Parse({"--headless", "--frames", "60", "--screenshot", "out/shot.png", "--data-dir=/tmp/d",
               "--content", content, "--seed", "18446744073709551615", "--time-scale", "2.5",
               "--script", "play/tap.json", "--open-url", "tw-fernhollow://bonus?code=A B",
               "--safe-area", "88,34.5,0,12"});
    ASSERT_TRUE(result.Ok()) << result.error;
    const AppOptions& options = result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 60u);
    EXPECT_EQ(options.screenshot, std::filesystem::path("out/shot.png"));
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.contentDir, dir.Path());
    // This is 2^64 - 1, the largest unsigned 64-bit number, so the seed must not pass through a
    // signed or floating type on its way.
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.timeScale, 2.5);
    EXPECT_EQ(options.script, std::filesystem::path("play/tap.json"));
    EXPECT_EQ(options.openUrl, "tw-fernhollow://bonus?code=A B");
    EXPECT_FALSE(Parse({"--open-url="}).Ok());
    // The four numbers run top, bottom, left, right, and fractions are kept.
    EXPECT_EQ(options.safeArea, (SafeAreaInsets{88.0F, 34.5F, 0.0F, 12.0F}));
    EXPECT_FALSE(Parse({}).options.safeArea.has_value()) << "the whole screen unless given";

    // 100 is the highest scale accepted; 100.5 is among the refused values below.
    EXPECT_EQ(Parse({"--time-scale", "100"}).options.timeScale, 100.0);
    EXPECT_EQ(Parse({"--time-scale", "1e-3"}).options.timeScale, 0.001);
    EXPECT_EQ(Parse({"--frames", "5", "--frames=7"}).options.frames, 7u) << "the last one wins";
    EXPECT_EQ(Parse({"--seed", "0"}).options.seed, 0u);
}

TEST(SafeAreaInsetsTest, TheInsetsLeaveARectangleFromTheLowerLeftCornerOrNothing) {
    // The insets are top 88, bottom 34, left 10, right 20. The width is 540 - 10 - 20 = 510 and
    // the height 960 - 88 - 34 = 838, with the corner at left 10, bottom 34.
    EXPECT_EQ(SafeAreaInsets({88, 34, 10, 20}).AreaOn(540, 960),
              (Platform::Rect{10, 34, 510, 838}));
    EXPECT_FALSE(SafeAreaInsets({500, 460, 0, 0}).AreaOn(540, 960).has_value());
    EXPECT_FALSE(SafeAreaInsets({0, 0, 300, 300}).AreaOn(540, 960).has_value());
}

TEST_F(AppOptionsTest, HelpNeedsNothingElse) {
    for (std::string_view flag : {"--help", "-h"}) {
        // With this environment an ordinary command line fails for want of a data folder, so
        // success here shows that help skips those checks.
        environment = AppEnvironment{};  // no data folder, no content: help still works
        const AppOptionsResult result = Parse({"--headless", flag});
        EXPECT_TRUE(result.Ok()) << flag << ": " << result.error;
        EXPECT_TRUE(result.options.help) << flag;
    }
    const std::string usage = AppUsage();
    for (const char* option :
         {"--headless", "--frames N", "--screenshot FILE", "--data-dir DIR", "--content DIR",
          "--seed N", "--time-scale X", "--script FILE", "--safe-area T,B,L,R", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST_F(AppOptionsTest, BadCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string_view> args;
        const char* fragment;
    };
    // Most fragments quote the refused text, so the message must repeat what was typed. Numbers
    // have to match to their last character: "12abc" is refused, not read as 12. An option given
    // with nothing after it and one given an empty value produce different messages.
    const Case cases[] = {
        {{"--nonsense"}, "unknown option '--nonsense'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "x"}, "--frames: 'x' is not"},
        {{"--frames", "0"}, "--frames: '0'"},
        {{"--frames", "-3"}, "--frames: '-3'"},
        {{"--frames", "12abc"}, "--frames: '12abc'"},
        {{"--frames="}, "--frames: ''"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--time-scale", "-0.5"}, "--time-scale: '-0.5'"},
        {{"--time-scale", "0"},
         "--time-scale: '0' is not a number above 0 and at most 100 "
         "(start-up needs the clock to run)"},
        {{"--time-scale", "100.5"}, "--time-scale: '100.5'"},
        {{"--time-scale", "1e12"}, "--time-scale: '1e12'"},
        {{"--time-scale", "nan"}, "--time-scale: 'nan'"},
        {{"--time-scale", "inf"}, "--time-scale: 'inf'"},
        {{"--time-scale", "fast"}, "--time-scale: 'fast'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot="}, "--screenshot: the path is empty"},
        {{"--script", ""}, "--script: the path is empty"},
        {{"--data-dir", ""}, "--data-dir: the path is empty"},
        {{"--content", "/no/such/folder"}, "'/no/such/folder' does not exist"},
        {{"--safe-area", "10,20,30"}, "--safe-area: '10,20,30' is not four pixel counts"},
        {{"--safe-area", "10,20,30,40,50"}, "--safe-area: '10,20,30,40,50'"},
        {{"--safe-area", "10,-2,30,40"}, "--safe-area: '10,-2,30,40'"},
        {{"--safe-area", "10,,30,40"}, "--safe-area: '10,,30,40'"},
        {{"--safe-area", "top"}, "--safe-area: 'top'"},
    };
    for (const Case& c : cases) {
        const AppOptionsResult result = Parse(c.args);
        EXPECT_FALSE(result.Ok()) << c.fragment;
        // Checking the text as well as the failure keeps a case from passing because of some
        // unrelated error.
        EXPECT_NE(result.error.find(c.fragment), std::string::npos)
            << "expected '" << c.fragment << "' in '" << result.error << "'";
    }
    // Nothing creates this folder inside the temporary one, so the path is sure to be absent. The
    // data folder still resolves, which leaves the content folder as the cause of the error.
    environment.defaultContentDir = dir.Path() / "missing";
    EXPECT_NE(Parse({}).error.find("does not exist"), std::string::npos)
        << "the built-in default is checked too";
}

}  // namespace
}  // namespace Bunker
