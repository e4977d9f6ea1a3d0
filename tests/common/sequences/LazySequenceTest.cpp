#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/sequences/SequenceExtensions.h"

using namespace ZazeZode::Common;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

template <class R>
std::vector<std::ranges::range_value_t<const R>> Collect(const R& range) {
    std::vector<std::ranges::range_value_t<const R>> items;
    for (const auto& item : range) items.push_back(item);
    return items;
}

// A source that writes down when it is touched and released.
struct Journal {
    std::vector<std::string> events;

    Sequence<int> Source(std::vector<int> items) {
        return Sequence<int>([this, items]() { return Run(this, items); });
    }

private:
    struct Release {
        Journal* journal;
        ~Release() { journal->events.push_back("released"); }
    };
    static Generator<int> Run(Journal* journal, std::vector<int> items) {
        journal->events.push_back("source");
        Release release{journal};
        for (int item : items) co_yield item;
    }
};

}  // namespace

TEST(LazySequence, PrependIfEvaluatesConditionAndProducerAtFirstRequest) {
    Journal journal;
    const auto sequence = SequenceExtensions::PrependIf(
        journal.Source({1, 2}),
        [&journal] {
            journal.events.push_back("condition");
            return true;
        },
        [&journal] {
            journal.events.push_back("producer");
            return 0;
        });
    EXPECT_THAT(journal.events, IsEmpty()) << "building runs nothing";

    auto iterator = sequence.begin();
    EXPECT_EQ(*iterator, 0);
    EXPECT_THAT(journal.events, ElementsAre("condition", "producer"));

    EXPECT_THAT(Collect(sequence), ElementsAre(0, 1, 2));
    EXPECT_THAT(journal.events,
                ElementsAre("condition", "producer", "condition", "producer", "source", "released"))
        << "a second enumeration repeats the work and runs beside the first";
}

TEST(LazySequence, PrependIfWithFalseFlagOrFailedConditionYieldsOnlyTheSource) {
    const std::vector<int> source = {1, 2};
    EXPECT_THAT(Collect(SequenceExtensions::PrependIf(source, false, 9)), ElementsAre(1, 2));
    EXPECT_THAT(Collect(SequenceExtensions::PrependIf(
                    source, [] { return false; }, std::vector<int>{7, 8})),
                ElementsAre(1, 2));
}

TEST(LazySequence, SourceConditionReceivesTheSourceItselfOncePerEnumeration) {
    const std::vector<int> source = {1, 2};
    std::vector<const std::vector<int>*> seen;
    const auto sequence = SequenceExtensions::PrependIf(
        source,
        [&seen](const std::vector<int>& s) {
            seen.push_back(&s);
            return s.size() == 2;
        },
        0);
    EXPECT_THAT(Collect(sequence), ElementsAre(0, 1, 2));
    EXPECT_THAT(Collect(sequence), ElementsAre(0, 1, 2));
    EXPECT_THAT(seen, ElementsAre(&source, &source));
}

TEST(LazySequence, AppendIfEvaluatesConditionOnlyAfterTheSourceRunsOut) {
    Journal journal;
    int calls = 0;
    const auto sequence = SequenceExtensions::AppendIf(
        journal.Source({1, 2, 3}),
        [&] {
            journal.events.push_back("condition");
            ++calls;
            return true;
        },
        [&journal] {
            journal.events.push_back("producer");
            return 4;
        });
    {
        auto iterator = sequence.begin();
        EXPECT_EQ(*iterator, 1);
    }
    EXPECT_EQ(calls, 0) << "a consumer that stops early never reaches the condition";
    EXPECT_THAT(journal.events, ElementsAre("source", "released"))
        << "stopping early releases the source's enumeration";

    journal.events.clear();
    EXPECT_THAT(Collect(sequence), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(journal.events, ElementsAre("source", "released", "condition", "producer"));
}

TEST(LazySequence, EveryPartKindPrependsAndAppends) {
    const std::vector<int> source = {1, 2};
    const std::vector<int> none;
    int produced = 0;
    const auto producer = [&produced] { return 10 + produced++; };

    EXPECT_THAT(Collect(SequenceExtensions::PrependWith(source, 0)), ElementsAre(0, 1, 2));
    EXPECT_THAT(Collect(SequenceExtensions::PrependWith(source, producer)), ElementsAre(10, 1, 2));
    EXPECT_THAT(Collect(SequenceExtensions::PrependWith(none, std::vector<int>{5, 6})),
                ElementsAre(5, 6));
    EXPECT_THAT(Collect(SequenceExtensions::AppendWith(source, 3)), ElementsAre(1, 2, 3));
    EXPECT_THAT(Collect(SequenceExtensions::AppendWith(source, producer)), ElementsAre(1, 2, 11));
    EXPECT_THAT(Collect(SequenceExtensions::AppendWith(source, none)), ElementsAre(1, 2));
    EXPECT_THAT(Collect(SequenceExtensions::AppendIf(source, true, std::vector<int>{3, 4})),
                ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Collect(SequenceExtensions::AppendIf(source, false, producer)), ElementsAre(1, 2));
    EXPECT_EQ(produced, 2);
}

TEST(LazySequence, TemporaryArgumentsAreKeptAndNamedOnesAreReadAtEnumeration) {
    std::vector<std::string> named = {"b"};
    const auto sequence =
        SequenceExtensions::AppendWith(SequenceExtensions::PrependWith(named, std::string("a")),
                                       std::vector<std::string>{"c", "d"});
    named.push_back("b2");
    EXPECT_THAT(Collect(sequence), ElementsAre("a", "b", "b2", "c", "d"));
}

static_assert(std::ranges::input_range<const Sequence<int>>);

TEST(LazySequence, FromViewsAnyRangeLazily) {
    std::vector<int> named = {1};
    const auto sequence = Sequence<long>::From(named);
    named.push_back(2);
    EXPECT_THAT(Collect(sequence), ElementsAre(1L, 2L));
    EXPECT_THAT(Collect(Sequence<int>::From(std::vector<int>{3})), ElementsAre(3));
}

TEST(LazySequence, ExamineCallsTheActionJustBeforeEachElement) {
    std::vector<std::string> events;
    const auto sequence = SequenceExtensions::Examine(std::vector<int>{1, 2}, [&events](int item) {
        events.push_back("saw " + std::to_string(item));
    });
    EXPECT_THAT(events, IsEmpty());
    for (int item : sequence) events.push_back("got " + std::to_string(item));
    EXPECT_THAT(events, ElementsAre("saw 1", "got 1", "saw 2", "got 2"));
}

TEST(LazySequence, FailureReachesTheConsumerAndReleasesTheSource) {
    Journal journal;
    const auto sequence = SequenceExtensions::Convert(journal.Source({1, 2, 3}), [](int item) {
        if (item == 2) throw std::runtime_error("bad element");
        return std::to_string(item);
    });
    std::vector<std::string> got;
    EXPECT_THROW(for (const std::string& item : sequence) got.push_back(item), std::runtime_error);
    EXPECT_THAT(got, ElementsAre("1"));
    EXPECT_THAT(journal.events, ElementsAre("source", "released"));
}

TEST(LazySequence, FilterCastKeepsPresentElementsOfTheType) {
    const std::vector<std::any> untyped = {std::string("a"), std::any(), 5, std::string("b")};
    EXPECT_THAT(Collect(SequenceExtensions::FilterCast<std::string>(untyped)),
                ElementsAre("a", "b"));
    EXPECT_THAT(Collect(SequenceExtensions::FilterCast<int>(untyped)), ElementsAre(5));
    EXPECT_THAT(Collect(SequenceExtensions::FilterCast<long>(untyped)), IsEmpty())
        << "a value passes only as exactly its own type";
}

namespace {
struct Adapter {
    virtual ~Adapter() = default;
};
struct Writer : Adapter {};
struct FileWriter : Writer {};
}  // namespace

TEST(LazySequence, FilterCastOfObjectsPassesDerivedClassesAndJoinsWithAppend) {
    const auto writer = std::make_shared<Writer>();
    const auto file = std::make_shared<FileWriter>();
    const std::vector<std::shared_ptr<Adapter>> own = {std::make_shared<Adapter>(), writer,
                                                       nullptr};
    const std::vector<std::shared_ptr<Adapter>> base = {file};
    const auto writers = SequenceExtensions::AppendWith(
        SequenceExtensions::FilterCast<Writer>(own), SequenceExtensions::FilterCast<Writer>(base));
    EXPECT_THAT(Collect(writers), ElementsAre(writer, file));
}
