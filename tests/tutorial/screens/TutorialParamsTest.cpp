/*
 * Checks the record of settings that a tutorial step hands to its overlay, both when built in code
 * and when read from JSON. The builders change the record in place and return it, so calls can be
 * chained, and some of them treat their flags in ways a caller might not expect. The tests pin
 * down which calls overwrite, which append and which ignore an argument. The last test reads a
 * record through the argument interface, as the type tag in the text selects the class.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/json/Json.h"
#include "tutorial/screens/TutorialParams.h"

namespace {

using ZazeZode::Modules::Tutorial::TutorialBlackoutType;
using namespace ZazeZode::Modules::Tutorial::Screens;

TEST(TutorialParamsTest, BlackoutIsSetWhileNoneOrWhenOverwriting) {
    struct Case {
        TutorialBlackoutType before;
        bool overwrite;
        TutorialBlackoutType after;
    };
    // Medium is requested in every row. It replaces None without the flag, leaves High alone
    // without it, and replaces High with it.
    for (const Case& c : {Case{TutorialBlackoutType::None, false, TutorialBlackoutType::Medium},
                          Case{TutorialBlackoutType::High, false, TutorialBlackoutType::High},
                          Case{TutorialBlackoutType::High, true, TutorialBlackoutType::Medium}}) {
        TutorialParams params;
        params.BlackoutType = c.before;
        // Comparing addresses proves that the builder returned the same record and not a changed
        // copy.
        EXPECT_EQ(&params.WithBlackout(TutorialBlackoutType::Medium, c.overwrite), &params);
        EXPECT_EQ(params.BlackoutType, c.after);
    }
}

TEST(TutorialParamsTest, BuildersThatIgnoreAFlagKeepTheirField) {
    TutorialParams params;
    // Set to false first, so that a builder writing its second argument here would be noticed.
    params.SmoothMask = false;
    params.WithMask(true, true).WithoutCopyObject(false);
    EXPECT_TRUE(params.ShowMask);
    EXPECT_FALSE(params.SmoothMask) << "the mask builder leaves the edge alone";
    EXPECT_TRUE(params.DontCopyObject) << "whatever the flag";
}

TEST(TutorialParamsTest, DialogsAppendOrReplaceAndTheTargetIsHeldWeakly) {
    TutorialParams params;
    params.WithDialog({"first"}).WithDialog({"second"});
    ASSERT_EQ(params.DialogContainers.size(), 2U);
    // The plural builder replaces the list, so the two dialogs appended above are gone and one is
    // left.
    params.WithDialogs({{"only", DialogPositionType::Top}});
    ASSERT_EQ(params.DialogContainers.size(), 1U);
    EXPECT_EQ(params.DialogContainers[0].DialogPositionType, DialogPositionType::Top);

    std::shared_ptr<Platform::Node> target = Platform::Node::Create("Target");
    params.WithPointerObject(target.get());
    EXPECT_EQ(params.PointerObject.Get(), target.get());
    // This was the only owner, so the node dies here and the record must not keep it alive.
    target.reset();
    EXPECT_EQ(params.PointerObject.Get(), nullptr) << "a destroyed target counts as none";
}

TEST(TutorialParamsTest, ReadsFromTheDesignDataUnderItsTag) {
    // Has to come before the read: the tag in the text can only be turned into an object once its
    // class is registered.
    Platform::JsonTypes<ITutorialArgument>::Register<TutorialParams>();
    // The tag is taken from the type itself, so the text follows the class if its name changes.
    // The enumerations are stored as numbers: 2 is read as Top and 3 as High.
    const std::string text = R"({"$type": ")" + Platform::TypeNameOf<TutorialParams>().Tag() + R"(",
        "DialogContainers": [{"LocalizationKey": "tutorial_hello", "DialogPositionType": 2,
                              "TutorialPerson": {"value": "mechanic"}}],
        "ShowPointer": false, "BlackoutType": 3, "PointerOffset": [0, 40, 0],
        "MovePositions": [[1, 2, 0], [3, 4, 0]], "ShowDelay": 0.5})";
    auto argument = Platform::Json::Deserialize<std::shared_ptr<ITutorialArgument>>(text);
    // The read yields only the interface, so this cast shows that the tag chose the right class.
    // The assertion after it guards the uses of the pointer below.
    auto params = std::dynamic_pointer_cast<TutorialParams>(argument);
    ASSERT_NE(params, nullptr);
    ASSERT_EQ(params->DialogContainers.size(), 1U);
    EXPECT_EQ(params->DialogContainers[0].LocalizationKey, "tutorial_hello");
    EXPECT_EQ(params->DialogContainers[0].DialogPositionType, DialogPositionType::Top);
    EXPECT_EQ(params->DialogContainers[0].TutorialPerson.ToString(), "mechanic");
    EXPECT_FALSE(params->ShowPointer);
    EXPECT_EQ(params->BlackoutType, TutorialBlackoutType::High);
    EXPECT_FLOAT_EQ(params->PointerOffset.y, 40.0F);
    ASSERT_EQ(params->MovePositions.size(), 2U);
    EXPECT_FLOAT_EQ(params->MovePositions[1].x, 3.0F);
    EXPECT_FLOAT_EQ(params->ShowDelay, 0.5F);
    EXPECT_TRUE(params->ClickOnPointer) << "members left out keep their defaults";
    EXPECT_FLOAT_EQ(params->PointerObjectScale.x, 1.0F);
}

}  // namespace
