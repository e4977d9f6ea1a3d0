// The page framework: number fields, icon loads released together, config pickers with the
// icons of their entries, and what a page releases when it closes.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/configs/BaseComponent.h"
#include "core/configs/BaseData.h"
#include "core/configs/BaseEntityConfig.h"
#include "core/configs/BaseTitleData.h"
#include "core/configs/IAddressableIconComponent.h"
#include "core/configs/IReferenceIconComponent.h"
#include "debug/sheet/AddressableAssetsContainer.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugNumberText.h"
#include "platform/assets/AssetManager.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

namespace DebugTests {
namespace {

using ZazeZode::Modules::Debug::AddressableAssetsContainer;
using ZazeZode::Modules::Debug::BaseDebugPage;
using ZazeZode::Modules::Debug::DebugNumberText;

// One table is run through the parser at both widths. An empty optional means the text is refused
// outright: nothing is clamped to the limit or cut off at the first bad character.
TEST(DebugNumberTextTest, WholeNumbersOfTheFieldsWidthWithBlanksAndASign) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> narrow;
        std::optional<std::int64_t> wide;
    };
    // 2147483648 is one above the 32-bit maximum, so the narrow parse refuses it and the wide one
    // takes it. The 64-bit minimum is the delicate case: its digits without the sign are one above
    // INT64_MAX, so it can't be parsed as a positive number and negated afterwards. Blanks may
    // surround a number but not split it, and at most one sign is allowed.
    const Case cases[] = {
        {"12", 12, 12},
        {"  -5 ", -5, -5},
        {"+7", 7, 7},
        {"\t0\n", 0, 0},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, 2147483648LL},
        {"-9223372036854775808", std::nullopt, INT64_MIN},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The text is quoted in the failure message, so that blank and empty cases can be told
        // apart.
        EXPECT_EQ(DebugNumberText::Parse<std::int32_t>(c.text), c.narrow) << '"' << c.text << '"';
        EXPECT_EQ(DebugNumberText::Parse<std::int64_t>(c.text), c.wide) << '"' << c.text << '"';
    }
}

// Sprites by GUID ("bad" fails to load).
std::shared_ptr<Platform::AssetManager> SpriteAssets() {
    Platform::AssetCatalogue catalogue;
    for (const char* guid : {"sword", "axe", "bad"}) {
        // Each sprite has a GUID and an address built from it, such as "sword" and "icons/sword",
        // so tests can load the same entry either way.
        catalogue.Add(Platform::AssetEntry{std::string("icons/") + guid, guid, "x.png", "Sprite"});
    }
    auto assets = std::make_shared<Platform::AssetManager>(std::move(catalogue));
    // The loader is a coroutine, so the exception for "bad" ends up in the returned task as a
    // fault and isn't thrown at the caller. The entry is taken by value, which keeps it alive for
    // the coroutine.
    assets->RegisterLoader<Platform::Sprite>(
        {"Sprite"},
        [](Platform::AssetEntry entry) -> Platform::Task<std::shared_ptr<Platform::Sprite>> {
            if (entry.Guid == "bad") throw std::runtime_error("broken picture");
            // The sprite is named after its GUID, so a test can tell by name which picture it got.
            co_return Platform::Sprite::FromImage(entry.Guid, Platform::Image(2, 2));
        });
    return assets;
}

}  // namespace

// Outside the anonymous namespace: the config's coroutines need types with linkage.
class IRowComponent : public virtual ZazeZode::Core::IBaseComponent {};
// A component whose icon has to be loaded through the asset manager. The reference holds a GUID,
// an address or neither; with neither it counts as unset.
class AddressedIcon final : public ZazeZode::Core::BaseComponent,
                            public IRowComponent,
                            public ZazeZode::Core::IAddressableIconComponent {
public:
    explicit AddressedIcon(std::string guid, std::string address = {})
        : icon_{std::move(guid), std::move(address)} {}
    std::string Title() const override { return "icon"; }
    const Platform::AssetReference& Icon() const override { return icon_; }

private:
    Platform::AssetReference icon_;
};
// A component that already holds its sprite, so there is nothing to load or to release. The sprite
// is public so that a test can check for this very object and not just an equal one.
class HeldIcon final : public ZazeZode::Core::BaseComponent,
                       public IRowComponent,
                       public ZazeZode::Core::IReferenceIconComponent {
public:
    std::string Title() const override { return "held"; }
    std::shared_ptr<const Platform::Sprite> Icon() const override { return sprite; }
    std::shared_ptr<const Platform::Sprite> sprite =
        Platform::Sprite::FromImage("held", Platform::Image(1, 1));
};
using RowData = ZazeZode::Core::BaseData<IRowComponent>;
using RowTitle = ZazeZode::Core::BaseTitleData<RowData, IRowComponent>;
// A config whose rows are added in code and not read from JSON. The caller must still run Init
// before using it.
class RowsConfig final : public ZazeZode::Core::BaseEntityConfig<RowTitle, RowData, IRowComponent> {
public:
    RowsConfig() : BaseEntityConfig("Rows") {}
    // Returns the data object itself and not the list element, so the reference isn't disturbed
    // when a later row makes the list grow. Callers add components through it.
    RowData& AddRow(std::string prefix, std::string title) {
        auto data = std::make_shared<RowData>();
        // The id is taken from the title and must be set before the title is moved away two lines
        // down. Two rows with the same title would share an id.
        data->SetId(title);
        data->SetPrefix(std::move(prefix));
        data->SetTitle(std::move(title));
        RowTitle row;
        row.SetEntityData(data);
        DataList().push_back(row);
        return *data;
    }
};

namespace {

// The smallest page that can be built, with the framework's field helpers and icon loader made
// public so tests can call them directly.
class IconPage final : public BaseDebugPage {
public:
    std::string Title() const override { return "Icons"; }
    using BaseDebugPage::AddButtonRow;
    using BaseDebugPage::AddEnumField;
    using BaseDebugPage::AddNumberField;
    using BaseDebugPage::spritesLoader;
};

// The pages get the asset manager from the container. The tests hold the same one, and its claim
// counts show what was loaded and what was given back.
class PageFrameworkTest : public TestSupport::LoopTest {
protected:
    PageFrameworkTest() {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(assets_);
        container_ = builder.Build();
    }
    ~PageFrameworkTest() override { container_->Dispose(); }

    // Runs the loop until the task completes and returns its result. If it doesn't complete, the
    // expectation fails. Meant for tasks that should succeed: loads expected to fail are waited
    // for with RunUntil and checked with IsFaulted.
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    Platform::LogCapture log_;
    std::shared_ptr<Platform::AssetManager> assets_ = SpriteAssets();
    std::shared_ptr<Platform::Container> container_;
};

TEST_F(PageFrameworkTest, TheContainerReleasesEveryLoadItStartedAndServesAgainAfterwards) {
    AddressableAssetsContainer<Platform::Sprite> icons;
    icons.SetAssets(assets_);
    EXPECT_NE(Await(icons.LoadAsset({"sword", ""})), nullptr);
    Platform::Task<std::shared_ptr<Platform::Sprite>> failing = icons.LoadAsset({"bad", ""});
    ASSERT_TRUE(RunUntil([&] { return failing.IsCompleted(); }));
    // The failure reaches the caller as a faulted task, not as a null sprite.
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(icons.HandleCount(), 2U) << "a failed load's handle is kept too";
    EXPECT_EQ(assets_->ClaimCount("sword"), 1);

    // One call gives back both handles, that of the failed load included.
    icons.Dispose();
    EXPECT_EQ(icons.HandleCount(), 0U);
    EXPECT_EQ(assets_->ClaimCount("sword"), 0);
    // Disposing empties the container without ending its use, so the next load must work and claim
    // its asset as before.
    EXPECT_NE(Await(icons.LoadAsset({"axe", ""})), nullptr);
    EXPECT_EQ(assets_->ClaimCount("axe"), 1);
}

TEST_F(PageFrameworkTest, AConfigPickerShowsEachEntrysPrefixTitleAndIcon) {
    RowsConfig config;
    // The four rows cover the ways to find an icon: by GUID, by address, from a held sprite when
    // the reference is unset, and no icon at all.
    config.AddRow("Weapon/", "Sword").AddComponent(std::make_shared<AddressedIcon>("sword"));
    config.AddRow("", "Axe").AddComponent(std::make_shared<AddressedIcon>("", "icons/axe"));
    RowData& held = config.AddRow("", "Shield");
    // Both GUID and address are empty here. This component comes first, so the held sprite added
    // after it is found only if the search goes on past an unset reference.
    held.AddComponent(std::make_shared<AddressedIcon>(""));
    auto heldIcon = std::make_shared<HeldIcon>();
    held.AddComponent(heldIcon);
    config.AddRow("", "Plain");
    ASSERT_TRUE(Await(config.Init()).Success());
    IconPage page;
    page.Inject(*container_);

    // -1 is no valid position, so the check below can't pass unless the handler ran.
    int chosen = -1;
    const int id = Await(page.AddConfigPicker(config, 2, "Row", [&](int i) { chosen = i; }));
    const Platform::DebugCell& picker = *page.FindCell(id);
    ASSERT_EQ(picker.options.size(), 4U);
    EXPECT_EQ(picker.options[0].text, "Weapon/Sword");
    EXPECT_EQ(picker.options[0].icon->name, "sword");
    ASSERT_NE(picker.options[1].icon, nullptr) << "an address serves as well as a GUID";
    EXPECT_EQ(picker.options[1].icon->name, "axe");
    // Compares pointers: the held sprite itself is used, not a loaded or copied one.
    EXPECT_EQ(picker.options[2].icon, heldIcon->sprite) << "an unset reference falls back";
    EXPECT_EQ(picker.options[3].icon, nullptr);
    EXPECT_EQ(picker.active, 2);
    // The handler receives the position in the option list, and the list follows the order of the
    // config's rows.
    page.Choose(id, 1);
    EXPECT_EQ(chosen, 1);

    RowsConfig broken;
    broken.AddRow("", "Plain");
    broken.AddRow("", "Broken").AddComponent(std::make_shared<AddressedIcon>("bad"));
    ASSERT_TRUE(Await(broken.Init()).Success());
    // The first row has no icon and the second has a broken one. The broken load fails the whole
    // task, and the page still has just the cell of the first picker.
    Platform::Task<int> failing = page.AddConfigPicker(broken, 0, "Row", nullptr);
    ASSERT_TRUE(RunUntil([&] { return failing.IsCompleted(); }));
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(page.Cells().size(), 1U) << "no picker when one option fails";

    // A page's own pickers take the icons softly: a broken one is logged and left out.
    const std::vector<const ZazeZode::Core::IConfigData*> rows = {
        broken.GetDataList()[1], nullptr, config.GetDataList()[0], config.GetDataList()[3]};
    // The rows are a broken icon, a null entry, "Sword" and a row without an icon. The result
    // keeps one slot per row, so an icon stays lined up with its option even when others are
    // missing.
    const std::vector<std::shared_ptr<const Platform::Sprite>> icons =
        Await(page.GetEntityIcons(rows));
    ASSERT_EQ(icons.size(), 4U);
    EXPECT_EQ(icons[0], nullptr);
    EXPECT_EQ(icons[1], nullptr);
    ASSERT_NE(icons[2], nullptr);
    EXPECT_EQ(icons[2]->name, "sword");
    EXPECT_EQ(icons[3], nullptr);
    // The broken icon appears to the caller as null, so the log is where the reason can be found.
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "broken picture"));
}

TEST_F(PageFrameworkTest, ClosingAPageReleasesExactlyItsIconsAndEndsItsHandlers) {
    IconPage first;
    IconPage second;
    first.Inject(*container_);
    second.Inject(*container_);
    // Each page has its own loader, but both claim from the same asset manager, so closing one
    // page could wrongly release the other's icon.
    Await(first.spritesLoader.LoadAsset({"sword", ""}));
    Await(second.spritesLoader.LoadAsset({"axe", ""}));
    int pressed = 0;
    // The second button has no handler, which a row must accept.
    const int row = first.AddButtonRow({{"A", [&] { ++pressed; }}, {"B", nullptr}});

    // Cleanup gives back this page's claim on "sword", removes its cells and makes their ids
    // unknown. The claim on "axe" belongs to the page still open and must stay.
    first.Cleanup();
    EXPECT_EQ(assets_->ClaimCount("sword"), 0);
    EXPECT_EQ(assets_->ClaimCount("axe"), 1);
    EXPECT_TRUE(first.Cells().empty());
    EXPECT_EQ(first.FindCell(row), nullptr);
    // Closing drops the handlers without running them.
    EXPECT_EQ(pressed, 0);
    // The other page is closed by hand as well, before the fixture disposes the container.
    second.Cleanup();
}

TEST_F(PageFrameworkTest, BoundFieldsFollowTheirControlsAndKeepTheirValueOnBadText) {
    IconPage page;
    // The fields below are bound to these variables: their first text or choice comes from them,
    // and accepted input is written straight back.
    std::int32_t count = 10;
    std::int64_t amount = 5;
    enum class Unit : std::int32_t { Second = 1, Minute = 60 };
    Unit unit = Unit::Minute;
    constexpr ZazeZode::Common::EnumEntry<Unit> units[] = {{Unit::Second, "Second"},
                                                           {Unit::Minute, "Minute"}};
    const int narrow = page.AddNumberField("Count", count);
    const int wide = page.AddNumberField("Amount", amount, "Units");
    const int picker = page.AddEnumField<Unit>(units, unit, "Unit");
    EXPECT_EQ(page.FindCell(narrow)->input, "10");
    EXPECT_EQ(page.FindCell(narrow)->content, Platform::DebugInputContent::DecimalNumber);
    EXPECT_EQ(page.FindCell(wide)->look.subText, "Units");
    // The picker works with the enum's underlying value, 60 for Minute, and not with its position
    // in the list.
    EXPECT_EQ(page.FindCell(picker)->activeValue, 60);
    ASSERT_EQ(page.FindCell(picker)->members.size(), 2U);

    // Blanks around the number are dropped, so this sets -3.
    page.SetText(narrow, " -3 ");
    // 9000000000 fits the 64-bit field; the same text is refused by the 32-bit one below.
    page.SetText(wide, "9000000000");
    // The 1 is the value of Second, not a position; position 1 would be Minute.
    page.ChooseValue(picker, 1);
    EXPECT_EQ(count, -3);
    EXPECT_EQ(amount, 9000000000LL);
    EXPECT_EQ(unit, Unit::Second);
    // Each text is refused for its own reason: empty, a sign without digits, a fraction, and too
    // large for 32 bits. The variable keeps the last good value, -3, and doesn't fall back to 0 or
    // to its initial 10.
    for (const char* bad : {"", "-", "1.5", "9000000000"}) page.SetText(narrow, bad);
    EXPECT_EQ(count, -3);
}

}  // namespace
}  // namespace DebugTests
