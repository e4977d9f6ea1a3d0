// docs/startup.md says how start-up runs; where it states an order (the root inject list, the
// folders' registrations, the framework's modules) the order is the code's, and every
// file::function it names exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "core/contracts/RuntimeClassName.h"
#include "core/modules/ZazeZodeConfig.h"
#include "game/start/GameComposition.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "tests/support/NullRenderBackend.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;

// An unreadable path gives empty text instead of an error, and both tests use that: they take
// empty text to mean that the file is missing.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first `word` of each numbered item, by "## " section.
std::map<std::string, std::vector<std::string>> NumberedLists(const std::string& text) {
    std::map<std::string, std::vector<std::string>> lists;
    std::string section;
    std::istringstream lines(text);
    // Matches only at the start of a line, so an indented item or a plain bullet is passed over.
    // From "3. `Foo` then `Bar`" it captures Foo, the text up to the next backtick.
    const std::regex item(R"(^\d+\. `([^`]+)`)");
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) {
            // "## Module order" becomes the key "Module order". A "### " line does not match the
            // prefix, so its items still count for the section above it.
            section = line.substr(3);
            continue;
        }
        std::smatch match;
        if (std::regex_search(line, match, item)) lists[section].push_back(match[1]);
    }
    return lists;
}

class StartupDocTest : public ::testing::Test {
protected:
    // Must stay above lists_: members are initialised in the order of declaration, and lists_
    // parses this text.
    std::string doc_ = ReadText(TestSupport::SourcePath("docs/startup.md"));
    std::map<std::string, std::vector<std::string>> lists_ = NumberedLists(doc_);
};

// The sections are looked up by their exact headings. A renamed heading makes operator[] return an
// empty list, which then fails against the code's list.
TEST_F(StartupDocTest, TheStatedOrdersAreTheCodes) {
    ASSERT_FALSE(doc_.empty()) << "no docs/startup.md";
    TestSupport::NullRenderBackend backend;
    const std::shared_ptr<const ZazeZode::Core::Registry> registry = MakeProgramRegistry();
    const SceneRuntime scenes =
        MakeSceneRuntime(TestSupport::SourcePath("content"), backend, true, *registry);
    TestSupport::TempDir data;
    CompositionSettings settings;
    settings.contentDir = TestSupport::SourcePath("content");
    settings.dataDir = data.Path();
    settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
    settings.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
    settings.quitApplication = [] {};
    const Program program = ComposeProgram(settings, registry, &scenes);
    std::vector<std::string> adapters;
    // The document gives both lists as one sequence, the core adapters first and the game's after
    // them, so the order of this pair matters as much as the order within each list.
    for (const auto& list : {program.scope->coreInjectList, program.scope->gameInjectList}) {
        for (const auto& adapter : list) {
            adapters.push_back(ZazeZode::Core::RuntimeClassNameOf(*adapter));
        }
    }
    EXPECT_EQ(lists_["Root inject list"], adapters);

    std::vector<std::string> folders;
    for (const Tarnwell::GameComposition::Folder& folder : Tarnwell::GameComposition::Folders()) {
        folders.push_back(folder.Name);
    }
    EXPECT_EQ(lists_["Folder registrations"], folders);
    EXPECT_EQ(lists_["Module order"], ZazeZode::Core::ZazeZodeConfig::ModuleOrder());
}

TEST_F(StartupDocTest, EveryNamedFunctionIsInItsFile) {
    // Group 1 is the file, group 2 the function: "game/start/Foo.cpp::Bar" gives
    // "game/start/Foo.cpp" and "Bar". The path needs at least one slash and a lower-case first
    // folder.
    const std::regex reference(R"(([a-z]+(?:/[A-Za-z]+)+\.(?:cpp|h))::(\w+))");
    int checked = 0;
    for (auto it = std::sregex_iterator(doc_.begin(), doc_.end(), reference);
         it != std::sregex_iterator(); ++it) {
        const std::string file = (*it)[1];
        const std::string function = (*it)[2];
        const std::string text = ReadText(TestSupport::SourcePath(file));
        EXPECT_FALSE(text.empty()) << file << " does not exist";
        // A text search for the name directly before a parenthesis; a declaration, a definition or
        // a call satisfies it.
        EXPECT_NE(text.find(function + "("), std::string::npos) << file << " has no " << function;
        ++checked;
    }
    // Without a lower bound the test would pass on a document in which the pattern matches
    // nothing, as the loop would not run at all.
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace Bunker
