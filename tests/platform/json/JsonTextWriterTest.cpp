#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonTextWriter.h"
#include "platform/json/JsonTypes.h"
#include "platform/log/LogCapture.h"

using namespace Platform;

namespace Streamed {

class IShape {
public:
    virtual ~IShape() = default;
    virtual void VisitFields(JsonFields& fields) = 0;
};

class Circle : public IShape {
    BUNKER_TYPE("Sample.Streamed", Circle, "Sample.Runtime")
public:
    void VisitFields(JsonFields& fields) override { fields("radius", radius)("name", name); }
    float radius = 1.5f;
    std::string name = "c";
};

// Lists "$type" itself: the document keeps the tag's place and takes this value.
class Tagged : public IShape {
    BUNKER_TYPE("Sample.Streamed", Tagged, "Sample.Runtime")
public:
    void VisitFields(JsonFields& fields) override { fields("$type", tag)("n", n); }
    std::string tag = "own";
    int n = 2;
};

// A form of its own, rebuilt without the tag.
class Coded : public IShape {
    BUNKER_TYPE("Sample.Streamed", Coded, "Sample.Runtime")
public:
    void VisitFields(JsonFields&) override {}
    void WriteJson(JsonValue& out) const { out = JsonValue::object({{"code", "x"}}); }
    void ReadJson(const JsonValue&) {}
};

class Unlisted : public IShape {
public:
    void VisitFields(JsonFields& fields) override { fields("u", u); }
    int u = 9;
};

// A member name given twice, as a derived record may repeat its base's.
struct Repeated {
    int a = 1;
    std::string b = "first";
    void VisitFields(JsonFields& fields) {
        fields("a", a)("b", b);
        fields("a", b);
    }
};

struct Loose {
    int value = 5;
    void VisitFields(JsonFields& fields) {
        fields.Custom(
            "value", value, [](const JsonValue&, int&) {},
            [](const int& v, JsonValue& out) { out = std::to_string(v); });
        fields("after", value);
    }
};

struct Texts {
    std::string quoted = "a\"b\\c/d";
    std::string control = std::string("\b\f\n\r\t\x01\x1f\x7f", 8) + std::string(1, '\0');
    std::string broken = "ok\xFF\xC3(end";
    std::string russian = "Бункер";
    std::map<std::string, int> keys{{"plain", 1}, {"bad\xFE", 2}, {"\"q\"", 3}};
    std::map<int, bool> numbers{{-1, true}, {7, false}};
    // Past the first eight bytes, where texts are checked a word at a time.
    std::vector<std::string> longer{std::string(40, 'p') + "\x7f~ ",
                                    "eight by" + std::string("\x1f\"\\\xC3\xA9", 5),
                                    "a longer text \"quoted\" only",
                                    "a folder\\a file",
                                    "a longer line\n",
                                    "sixteen bytes ok" + std::string("\xE2\x82", 2)};
    void VisitFields(JsonFields& fields) {
        fields("quoted", quoted)("control", control)("broken", broken)("russian", russian);
        fields("keys", keys)("numbers", numbers)("na\xFFme", russian)("longer", longer);
    }
};

struct Numbers {
    std::vector<double> doubles{0.0,
                                -0.0,
                                0.1,
                                1e300,
                                5e-324,
                                1e-7,
                                123456789012345680.0,
                                std::nan(""),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    std::vector<float> floats{0.1f, 3.4028235e38f, 1e-45f, std::nanf(""),
                              -std::numeric_limits<float>::infinity()};
    std::vector<long long> integers{std::numeric_limits<long long>::min(), 0, 42};
    std::vector<unsigned long long> large{std::numeric_limits<unsigned long long>::max()};
    std::optional<int> none;
    std::optional<int> some = 0;
    std::vector<std::vector<int>> nested{{}, {1}, {2, 3}};
    std::map<std::string, std::vector<int>> empty;
    JsonValue raw = JsonValue::parse(R"({"z":[1,{"y":null}],"a":"\u00e9"})");
    void VisitFields(JsonFields& fields) {
        fields("doubles", doubles)("floats", floats)("integers", integers)("large", large);
        fields("none", none)("some", some)("nested", nested)("empty", empty)("raw", raw);
    }
};

struct Shapes {
    std::vector<std::shared_ptr<IShape>> shapes;
    std::unique_ptr<IShape> none;
    void VisitFields(JsonFields& fields) { fields("shapes", shapes)("none", none); }
};

struct Empty {
    void VisitFields(JsonFields&) {}
};

}  // namespace Streamed

namespace {

using namespace Streamed;

// The streamed text against the text of the document the same values build.
template <class T>
void ExpectSameText(const T& value, const char* what) {
    EXPECT_EQ(Json::Serialize(value), JsonText::Dump(Json::ToValue(value), -1)) << what;
}

class JsonTextWriterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        JsonTypes<IShape>::Register<Circle>();
        JsonTypes<IShape>::Register<Tagged>();
        JsonTypes<IShape>::Register<Coded>();
    }
};

// The text written straight from the values is the one the built document prints, for every
// form: escapes, repaired texts and names, number forms, containers, tags and custom forms.
TEST_F(JsonTextWriterTest, TextIsTheBuiltDocumentsByteForByte) {
    Shapes shapes;
    shapes.shapes = {std::make_shared<Circle>(), std::make_shared<Tagged>(),
                     std::make_shared<Coded>(), nullptr};
    ExpectSameText(Texts{}, "texts");
    ExpectSameText(Numbers{}, "numbers");
    ExpectSameText(shapes, "shapes");
    ExpectSameText(Repeated{}, "repeated");
    ExpectSameText(Loose{}, "custom");
    ExpectSameText(Empty{}, "empty");
    ExpectSameText(std::vector<Empty>(2), "list");
    // Many times the writer's first room, its repaired texts and documents among plain ones.
    ExpectSameText(std::vector<Texts>(64), "long texts");
    ExpectSameText(std::vector<Numbers>(64), "long numbers");
    EXPECT_EQ(Json::Serialize(Repeated{}), R"({"a":"first","b":"first"})");
}

TEST_F(JsonTextWriterTest, AppendsToTheTextGivenAndEndsItWhereWritingStopped) {
    std::string text = "kept:";
    {
        JsonTextWriter writer(text);
        writer.BeginArray();
        writer.Integer(std::numeric_limits<std::int64_t>::min());
        writer.String("a\"b");
        writer.Value(JsonValue::parse("[1]"));
        writer.String("\xff");
        writer.Double(0.5);
        writer.EndArray();
        writer.Finish();
        EXPECT_EQ(text, "kept:[-9223372036854775808,\"a\\\"b\",[1],\"\xef\xbf\xbd\",0.5]");
        writer.Null();
    }
    EXPECT_EQ(text, "kept:[-9223372036854775808,\"a\\\"b\",[1],\"\xef\xbf\xbd\",0.5]null");
}

TEST_F(JsonTextWriterTest, UnregisteredClassIsReportedAndWrittenUntagged) {
    Shapes shapes;
    shapes.shapes = {std::make_shared<Unlisted>()};
    LogCapture log;
    EXPECT_EQ(Json::Serialize(shapes), R"({"shapes":[{"u":9}],"none":null})");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

}  // namespace

// Texts are checked and copied a word at a time with the last word overlapping: a byte that
// needs an escape or a repair is found at every place of every short length.
TEST_F(JsonTextWriterTest, EscapesAreFoundAtEveryPlaceOfShortTexts) {
    const std::string specials[] = {"\"", "\\", "\x1f", "\x7f", "\xFF", "\xC3\xA9"};
    for (std::size_t size = 0; size <= 18; ++size) {
        for (std::size_t at = 0; at <= size; ++at) {
            for (const std::string& special : specials) {
                std::string text(size, 'q');
                if (at < size) text.replace(at, 1, special);
                std::string written;
                JsonTextWriter(written).String(text);
                EXPECT_EQ(written, JsonText::Dump(JsonValue(text), -1))
                    << "length " << size << ", at " << at;
                if (at == size) break;
            }
        }
    }
}

// Numbers are written two digits a step from the last: every count of digits, both signs and
// both ends of the range.
TEST_F(JsonTextWriterTest, NumbersOfEveryLengthAreTheDocumentsText) {
    std::vector<std::int64_t> integers{std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max()};
    std::vector<std::uint64_t> large{std::numeric_limits<std::uint64_t>::max()};
    for (std::uint64_t power = 1; power <= 1'000'000'000'000'000'000ull; power *= 10) {
        for (const std::uint64_t near : {power - 1, power, power + 1}) {
            integers.push_back(static_cast<std::int64_t>(near));
            integers.push_back(-static_cast<std::int64_t>(near));
            large.push_back(near * 10 + 9);
        }
    }
    ExpectSameText(integers, "integers");
    ExpectSameText(large, "unsigned");
}
