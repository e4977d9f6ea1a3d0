// The debug sheet's model: cells and their events, the page stack, and actions that fail or
// change the page while their event runs.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/debugsheet/DebugSheet.h"
#include "platform/engine/Node.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

namespace {

using Platform::DebugCellKind;
using Platform::DebugSheet;
using Platform::DebugSheetPage;

// A page that writes its building and its cleanup into a list, so a test can check their order
// against other events. With a null list it works the same but writes nothing.
class NamedPage final : public DebugSheetPage {
public:
    explicit NamedPage(std::string title, std::vector<std::string>* events = nullptr)
        : title_(std::move(title)), events_(events) {}
    std::string Title() const override { return title_; }
    Platform::Task<> Initialize() override {
        if (events_) events_->push_back("initialize " + title_);
        // The cell is added here and not in the constructor, so a page that holds one cell is a
        // page that was initialised.
        AddButton("inside " + title_);
        co_return;
    }
    void Cleanup() override {
        if (events_) events_->push_back("cleanup " + title_);
        // The override still has to run the base class's own cleanup after noting the event.
        DebugSheetPage::Cleanup();
    }

private:
    std::string title_;
    std::vector<std::string>* events_;
};

class DebugSheetTest : public TestSupport::LoopTest {
protected:
    DebugSheet& Sheet() { return *sheet_; }
    // Builds a link target from a page factory, a title override, a callback for the loaded page
    // and an id. The title is copied into the factory because the page is made later, when the
    // link is followed. Link("Items") gives the id "id-Items".
    Platform::DebugPageLinkTarget Link(std::string title, std::string titleOverride = {}) {
        return {[this, title] { return std::make_unique<NamedPage>(title, &events_); },
                std::move(titleOverride),
                [this](DebugSheetPage& page) { events_.push_back("loaded " + page.Title()); },
                "id-" + title};
    }

    Platform::LogCapture log_;
    std::shared_ptr<Platform::Node> node_ = Platform::Node::Create("menu");
    // This must stay below node_: members are initialised in the order they are declared, and the
    // sheet is added to that node.
    DebugSheet* sheet_ = &node_->AddComponent<DebugSheet>();
    std::vector<std::string> events_;
};

TEST_F(DebugSheetTest, EachInteractionSetsTheCellThenFiresItsEventAndMissesDoNothing) {
    DebugSheetPage& page = Sheet().InitialPage();
    std::vector<std::string> seen;
    const int button = page.AddButton("b");
    const int row = page.AddButtons({"x", "y"});
    const int toggle = page.AddSwitch(false, "s");
    const int field = page.AddInputField("f", "1", Platform::DebugInputContent::DecimalNumber);
    const int picker = page.AddPicker({{"a"}, {"b"}}, 0, "p");
    const int members = page.AddEnumPicker({{1, "One"}, {2, "Two"}}, 0, "e");
    // The handles are kept to the end of the test so that the handlers stay subscribed during the
    // calls below.
    std::vector<Platform::Disposable> subscriptions;
    subscriptions.push_back(page.FindCell(button)->clicked.Subscribe([&] { seen.push_back("b"); }));
    subscriptions.push_back(page.FindCell(row)->buttonClicked.Subscribe(
        [&](int i) { seen.push_back("row " + std::to_string(i)); }));
    subscriptions.push_back(page.FindCell(toggle)->switched.Subscribe(
        [&](bool v) { seen.push_back(v ? "on" : "off"); }));
    subscriptions.push_back(page.FindCell(field)->textChanged.Subscribe(
        [&](const std::string& t) { seen.push_back(t); }));
    subscriptions.push_back(page.FindCell(picker)->activeChanged.Subscribe(
        [&](int i) { seen.push_back("pick " + std::to_string(i)); }));
    subscriptions.push_back(page.FindCell(members)->valueChanged.Subscribe(
        [&](std::int64_t v) { seen.push_back("value " + std::to_string(v)); }));

    page.Click(button);
    page.ClickButton(row, 1);
    page.SetSwitch(toggle, true);
    page.SetText(field, "42");
    page.Choose(picker, 1);
    // The members are 1 and 2, so 7 names neither, yet the event fires and the cell keeps the
    // value.
    page.ChooseValue(members, 7);
    // Out of range, of another kind, or no cell at all.
    page.ClickButton(row, 2);
    page.Choose(picker, -1);
    // The cell is a switch, so a plain click must not flip it. Its value is checked to still be
    // true below.
    page.Click(toggle);
    page.SetText(button, "x");
    page.Click(999);

    // Six valid calls give six entries in the order they were made. The five misses after them
    // must add none.
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "row 1", "on", "42", "pick 1", "value 7"}));
    EXPECT_TRUE(page.FindCell(toggle)->value);
    EXPECT_EQ(page.FindCell(field)->input, "42");
    EXPECT_EQ(page.FindCell(picker)->active, 1);
    EXPECT_EQ(page.FindCell(members)->activeValue, 7) << "a value that is no member is kept";
}

TEST_F(DebugSheetTest, AFailingOrPageClearingActionIsLoggedAndTheSheetGoesOn) {
    DebugSheetPage& page = Sheet().InitialPage();
    const int failing = page.AddButton("Fail");
    const int clearing = page.AddButton("Clear");
    Platform::Disposable fail =
        page.FindCell(failing)->clicked.Subscribe([] { throw std::runtime_error("no such item"); });
    // The handler removes the very cell whose event is running, so the sheet must get through the
    // rest of the click without needing that cell.
    Platform::Disposable clear = page.FindCell(clearing)->clicked.Subscribe([&] {
        page.ClearCells();
        page.AddButton("new");
    });

    // The exception must not come out of Click, or the test would end here. It becomes a log line
    // that names the cell by its text.
    page.Click(failing);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[DebugSheet] The action of \"Fail\" failed: no such item"));
    page.Click(clearing);
    // The old two cells are gone and only the one added by the handler is left, so clearing and
    // adding both took effect during the event.
    ASSERT_EQ(page.Cells().size(), 1U);
    EXPECT_EQ(page.Cells()[0]->text, "new");
}

TEST_F(DebugSheetTest, ALinkedPageIsReportedThenBuiltThenCalledBackAndClosesWithBack) {
    std::vector<std::string> loaded;
    Platform::Disposable watching =
        Sheet().OnPageLoaded().Subscribe([&](const DebugSheet::PageLoaded& page) {
            events_.push_back("reported " + page.page->Title());
            loaded.push_back(page.pageId.value_or(""));
        });
    DebugSheetPage& first = Sheet().InitialPage();
    EXPECT_EQ(first.Title(), DebugSheet::InitialPageTitle);
    // "Every item" replaces the title the sheet shows, while the page's own Title() stays "Items".
    // That is why the events below say "Items".
    const int link = first.AddPageLink("Items", Link("Items", "Every item"));

    first.Click(link);
    ASSERT_EQ(Sheet().Depth(), 2U);
    EXPECT_EQ(Sheet().TitleAt(1), "Every item");
    EXPECT_EQ(Sheet().CurrentPage()->Sheet(), &Sheet());
    ASSERT_EQ(Sheet().CurrentPage()->Cells().size(), 1U);
    // The page already has the button from its Initialize, so this link becomes the second cell,
    // at index 1.
    Sheet().CurrentPage()->AddPageLink("Deeper", Link("Deeper"));
    Sheet().CurrentPage()->Click(Sheet().CurrentPage()->Cells()[1]->id);
    EXPECT_EQ(Sheet().TitleAt(2), "Deeper");

    Sheet().Back();
    Sheet().Back();
    // Two pages were opened, so the third call finds only the first page and must leave it there.
    Sheet().Back();  // the first page stays
    EXPECT_EQ(Sheet().Depth(), 1U);
    EXPECT_EQ(Sheet().CurrentPage(), &first);
    // For a page, the report comes before its building and the link's callback after it. Closing
    // runs from the top of the stack down, so "Deeper" is cleaned up before "Items".
    EXPECT_EQ(events_,
              (std::vector<std::string>{"reported Items", "initialize Items", "loaded Items",
                                        "reported Deeper", "initialize Deeper", "loaded Deeper",
                                        "cleanup Deeper", "cleanup Items"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"id-Items", "id-Deeper"}));
}

TEST_F(DebugSheetTest, APageWhoseLoadFailsIsTakenOffUnbuilt) {
    // The subscriber throws during the report, which comes before the page is initialised, so this
    // stops the load at its earliest step.
    Platform::Disposable failing = Sheet().OnPageLoaded().Subscribe(
        [](const DebugSheet::PageLoaded&) { throw std::runtime_error("no such service"); });
    EXPECT_EQ(Sheet().OpenPage(Link("Items")), nullptr);
    // The page must not stay on the stack after the failure, so only the first page is left.
    EXPECT_EQ(Sheet().Depth(), 1U);
    EXPECT_TRUE(events_.empty()) << "neither built nor called back";
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "Loading the page Items failed: no such service"));
}

}  // namespace
