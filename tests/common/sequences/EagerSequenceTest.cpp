#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/random/ScriptedRandomGenerator.h"
#include "common/sequences/SequenceExtensions.h"

using namespace ZazeZode::Common;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST(EagerSequence, ForEachReturnsTheSourceItselfAndCountsIndexes) {
    std::vector<int> source = {5, 6, 7};
    std::vector<int> indexes;
    auto& same = SequenceExtensions::ForEach(
        source, [&](int, std::int32_t index) { indexes.push_back(index); });
    EXPECT_EQ(&same, &source);
    EXPECT_THAT(indexes, ElementsAre(0, 1, 2));

    int calls = 0;
    const auto lazy = SequenceExtensions::Examine(source, [&calls](int) { ++calls; });
    const auto& back = SequenceExtensions::ForEach(lazy, [](int) {});
    EXPECT_EQ(&back, &lazy);
    for ([[maybe_unused]] int item : back) {
    }
    EXPECT_EQ(calls, 6) << "a lazy source is enumerated again by whoever uses the result";
}

TEST(EagerSequence, FindGivesFirstOfTheTypeOrItsDefault) {
    const std::vector<std::any> untyped = {std::string("x"), 3, 4};
    EXPECT_EQ(SequenceExtensions::Find<int>(untyped), 3);
    EXPECT_EQ(SequenceExtensions::Find<double>(untyped), 0.0);
    const std::vector<std::shared_ptr<std::exception>> objects = {
        nullptr, std::make_shared<std::exception>()};
    EXPECT_EQ(SequenceExtensions::Find<std::runtime_error>(objects), nullptr);
}

TEST(EagerSequence, AddRangeAppendsAndAddsInOrder) {
    std::vector<int> list = {1};
    SequenceExtensions::AddRange(list, std::list<int>{2, 3});
    SequenceExtensions::AddRange(list, list);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 1, 2, 3)) << "appending a list to itself";

    std::list<int> linked;
    SequenceExtensions::AddRange(linked, SequenceExtensions::PrependWith(std::vector<int>{2}, 1));
    EXPECT_THAT(linked, ElementsAre(1, 2));

    std::unordered_set<std::string> set = {"a"};
    SequenceExtensions::AddRange(set, std::vector<std::string>{"a", "b", "b"});
    EXPECT_THAT(set, UnorderedElementsAre("a", "b"));
}

TEST(EagerSequence, IsNullOrEmpty) {
    const std::vector<int>* absent = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one = {1};
    EXPECT_TRUE(SequenceExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(SequenceExtensions::IsNullOrEmpty(std::shared_ptr<std::vector<int>>()));
    EXPECT_TRUE(SequenceExtensions::IsNullOrEmpty(std::optional<std::vector<int>>()));
    EXPECT_TRUE(SequenceExtensions::IsNullOrEmpty(empty));
    EXPECT_TRUE(SequenceExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(SequenceExtensions::IsNullOrEmpty(one));
    EXPECT_FALSE(SequenceExtensions::IsNullOrEmpty(&one));
}

TEST(EagerSequence, PopulateOverwritesExistingPositionsOnly) {
    std::vector<int> empty;
    SequenceExtensions::Populate(empty, 4);
    EXPECT_THAT(empty, IsEmpty());
    std::array<int, 3> array = {1, 2, 3};
    SequenceExtensions::Populate(std::span(array), 9);
    EXPECT_THAT(array, ElementsAre(9, 9, 9));
}

TEST(EagerSequence, SortInPlaceOverEveryListKind) {
    std::array<int, 4> array = {3, 1, 4, 2};
    SequenceExtensions::Sort(std::span(array));
    EXPECT_THAT(array, ElementsAre(1, 2, 3, 4))
        << "an array seen as a list sorts its own positions";

    std::vector<std::string> words = {"bb", "a", "ccc"};
    SequenceExtensions::Sort(words, [](const std::string& a, const std::string& b) {
        return static_cast<int>(b.size()) - static_cast<int>(a.size());
    });
    EXPECT_THAT(words, ElementsAre("ccc", "bb", "a"));

    std::list<int> linked = {3, 1, 2};
    SequenceExtensions::Sort(linked);
    EXPECT_THAT(linked, ElementsAre(1, 2, 3));
}

TEST(EagerSequence, FindAllFindIndexAndIndexOf) {
    const std::vector<int> list = {4, 7, 8, 7};
    const auto found = SequenceExtensions::FindAll(list, [](int v) { return v > 0; });
    EXPECT_EQ(found, list);
    EXPECT_NE(found.data(), list.data()) << "always a new list";
    EXPECT_THAT(SequenceExtensions::FindAll(std::list<int>{1, 2, 3}, [](int v) { return v != 2; }),
                ElementsAre(1, 3));
    EXPECT_EQ(SequenceExtensions::FindIndex(list, [](int v) { return v == 7; }), 1);
    EXPECT_EQ(SequenceExtensions::FindIndex(list, [](int v) { return v == 0; }), -1);
    EXPECT_EQ(SequenceExtensions::IndexOf(list, 8), 2);

    const auto present = std::make_shared<int>(1);
    const std::vector<std::shared_ptr<int>> references = {present, nullptr, nullptr};
    EXPECT_EQ(SequenceExtensions::IndexOf(references, std::shared_ptr<int>()), 1);
    EXPECT_EQ(SequenceExtensions::IndexOf(references, std::make_shared<int>(1)), -1);
    const int array[] = {1, 2, 3};
    EXPECT_EQ(SequenceExtensions::IndexOf(array, 5), -1);
}

TEST(EagerSequence, ShuffleDrawsOncePerPositionInsideOut) {
    ScriptedRandomGenerator random({0, 0, 1, 0});
    EXPECT_THAT(SequenceExtensions::Shuffle(std::vector<char>{'a', 'b', 'c'}, &random),
                ElementsAre('b', 'c', 'a'));
    EXPECT_THAT(random.Draws(), ElementsAre("Next(0, 1)", "Next(0, 2)", "Next(0, 3)"));
    EXPECT_THAT(SequenceExtensions::Shuffle(std::list<char>{'z'}, &random), ElementsAre('z'));
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_THAT(SequenceExtensions::Shuffle(std::vector<int>{}, &random), IsEmpty());
}

TEST(EagerSequence, MinByTakesTheEarliestSmallestKey) {
    struct Item {
        std::string name;
        int key;
    };
    const std::vector<Item> items = {{"first", 2}, {"second", 1}, {"third", 1}};
    EXPECT_EQ(SequenceExtensions::MinBy(items, &Item::key).name, "second");

    int calls = 0;
    const std::vector<Item> one = {{"only", 5}};
    EXPECT_EQ(SequenceExtensions::MinBy(one,
                                        [&calls](const Item& item) {
                                            ++calls;
                                            return item.key;
                                        })
                  .name,
              "only");
    EXPECT_EQ(calls, 1);

    try {
        SequenceExtensions::MinBy(std::vector<Item>{}, &Item::key);
        FAIL() << "no elements must fail";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Sequence contains no elements");
    }
}
