#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/masked/PBigInteger.h"
#include "common/masked/PDouble.h"
#include "common/masked/PFloat.h"
#include "common/masked/PInt.h"
#include "common/masked/PLong.h"
#include "platform/json/Json.h"

using namespace ZazeZode::Common;
using Json = nlohmann::ordered_json;

namespace {

template <class Masked>
Masked Read(const char* text) {
    Masked result;
    result.ReadJson(Json::parse(text));
    return result;
}

template <class Masked>
Json Write(const Masked& value) {
    Json out;
    value.WriteJson(out);
    return out;
}

// Through text and back, as a save would go.
template <class Masked>
Masked RoundTrip(const Masked& value) {
    Masked result;
    result.ReadJson(Json::parse(Write(value).dump()));
    return result;
}

}  // namespace

TEST(MaskedJson, IntegerKindsWriteValueAndKey) {
    EXPECT_EQ(Write(PLong::FromStored(-1000007, 1000003)).dump(),
              R"({"value":-1000007,"key":1000003})");
    EXPECT_EQ(Write(PInt::FromStored(-1000007, 1000003)).dump(),
              R"({"value":-1000007,"key":1000003})");
    EXPECT_EQ(Read<PLong>(R"({"value": -1000007, "key": 1000003})").Value(), 5);
    EXPECT_EQ(Read<PInt>(R"({"key": 1000003, "value": -1000007})").Value(), 5);
    EXPECT_EQ(RoundTrip(PLong(std::numeric_limits<std::int64_t>::min())).Value(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundTrip(PInt(-3)).Value(), -3);
}

TEST(MaskedJson, AMissingOrZeroKeyReadsAsAMaskedZero) {
    const PLong noKey = Read<PLong>(R"({"value": 123})");
    EXPECT_EQ(noKey.Value(), 0);
    EXPECT_NE(noKey.Key(), 0);
    EXPECT_EQ(Read<PInt>(R"({"value": 123, "key": 0})").Value(), 0);
    EXPECT_EQ(Read<PDouble>(R"({"value": 1.5, "offset": 4})").Value(), 0.0);
    EXPECT_EQ(Read<PBigInteger>(R"({})").ToValueString(), "0");
}

TEST(MaskedJson, TheStoredFieldOfZeroIsNeverZero) {
    for (int i = 0; i < 100; ++i) {
        const PLong zero = 0;
        EXPECT_NE(zero.MaskedValue(), 0);
        EXPECT_EQ(zero.MaskedValue(), ~zero.Key());
        EXPECT_GE(zero.Key(), 1'000'000);
        EXPECT_LT(zero.Key(), 1'000'000'000);
        EXPECT_NE(PLong().MaskedValue(), 0);
    }
}

TEST(MaskedJson, FloatKindsWriteTheCellTwice) {
    const std::int32_t key = 1000003;
    const std::int32_t stored = ~(std::bit_cast<std::int32_t>(1.5f) ^ key);
    const Json json = Write(PFloat::FromStored(stored, key));
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json.begin().key(), "value");
    EXPECT_EQ(json["value"].get<float>(), std::bit_cast<float>(stored));
    EXPECT_EQ(json["offset"].get<std::int32_t>(), stored);
    EXPECT_EQ(json["key"].get<std::int32_t>(), key);
    EXPECT_EQ(Write(PDouble(2.0)).begin().key(), "value");
}

template <class Masked>
void ExpectTextForm(const Masked& value, const char* what) {
    EXPECT_EQ(Platform::Json::Serialize(value), Platform::JsonText::Dump(Write(value), -1)) << what;
}

// A save writes masked numbers straight as text: the text their document form prints, cells
// that read as not-a-number or infinities included.
TEST(MaskedJson, TextFormIsTheDocumentsText) {
    const std::int32_t key = 1000003;
    const auto nanFloat = std::bit_cast<std::int32_t>(std::numeric_limits<float>::quiet_NaN());
    const auto infDouble = std::bit_cast<std::int64_t>(std::numeric_limits<double>::infinity());
    ExpectTextForm(PLong(std::numeric_limits<std::int64_t>::min()), "long");
    ExpectTextForm(PInt(-3), "int");
    ExpectTextForm(PFloat(0.1f), "float");
    ExpectTextForm(PFloat::FromStored(nanFloat, key), "not-a-number float cell");
    ExpectTextForm(PDouble(1.0 / 3.0), "double");
    ExpectTextForm(PDouble::FromStored(infDouble, key), "infinite double cell");
}

TEST(MaskedJson, NonFiniteCellsSurviveThroughOffset) {
    // Cells whose masked bits read as not-a-number or infinities: "value" becomes null.
    const std::int32_t key = 1000003;
    const auto nanCell = std::bit_cast<std::int32_t>(std::numeric_limits<float>::quiet_NaN());
    const PFloat oddCell = PFloat::FromStored(nanCell, key);
    EXPECT_TRUE(Json::parse(Write(oddCell).dump())["value"].is_null());
    const PFloat back = RoundTrip(oddCell);
    EXPECT_EQ(back.Offset(), oddCell.Offset());
    EXPECT_EQ(back.MaskedValue(), nanCell);

    // A text with a not-a-number "value" still reads the exact value when "offset" follows.
    const float plain = 3.25f;
    const std::int32_t cell = ~(std::bit_cast<std::int32_t>(plain) ^ key);
    Json text = {
        {"value", std::numeric_limits<double>::quiet_NaN()}, {"offset", cell}, {"key", key}};
    PFloat read;
    read.ReadJson(text);
    EXPECT_EQ(read.Value(), plain);

    // Members apply in the order of the text: a finite "value" after "offset" wins.
    const float other = 7.0f;
    const float otherCell = std::bit_cast<float>(~(std::bit_cast<std::int32_t>(other) ^ key));
    text = {{"offset", cell}, {"value", otherCell}, {"key", key}};
    read.ReadJson(text);
    EXPECT_EQ(read.Value(), other);

    // Other writers name non-finite values; "offset" still gives the exact bits, and without
    // it the name itself is the cell.
    for (const char* name : {"NaN", "Infinity", "-Infinity"}) {
        SCOPED_TRACE(name);
        text = {{"value", name}, {"offset", cell}, {"key", key}};
        PFloat single;
        single.ReadJson(text);
        EXPECT_EQ(single.Value(), plain);
        const std::int64_t wideKey = 1000003;
        const std::int64_t wideCell = ~(std::bit_cast<std::int64_t>(2.5) ^ wideKey);
        PDouble wide;
        wide.ReadJson(Json{{"value", name}, {"offset", wideCell}, {"key", wideKey}});
        EXPECT_EQ(wide.Value(), 2.5);
    }
    PDouble named;
    named.ReadJson(Json{{"value", "-Infinity"}, {"key", 1000003}});
    EXPECT_EQ(named.MaskedValue(),
              std::bit_cast<std::int64_t>(-std::numeric_limits<double>::infinity()));

    // Plain values that are themselves not finite.
    for (double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        const PDouble masked = value;
        const PDouble back = RoundTrip(masked);
        EXPECT_EQ(back.Offset(), masked.Offset());
        EXPECT_EQ(RoundTrip(PFloat(static_cast<float>(value))).Offset(),
                  PFloat(static_cast<float>(value)).Offset());
    }
}

TEST(MaskedJson, BigIntegersBeyond64BitsAreWrittenAsDecimalText) {
    const PBigInteger small = PBigInteger::FromStored(mpz_class(-1000007), mpz_class(1000003));
    EXPECT_EQ(Write(small).dump(), R"({"value":-1000007,"key":1000003})");
    const PBigInteger huge(mpz_class("1" + std::string(40, '0')));
    const Json json = Write(huge);
    EXPECT_TRUE(json["value"].is_string());
    EXPECT_TRUE(json["key"].is_number_integer());
    EXPECT_EQ(RoundTrip(huge).ToValueString(), huge.ToValueString());
    const PBigInteger unsignedRange(mpz_class("18446744073709551615"));
    EXPECT_EQ(RoundTrip(unsignedRange).ToValueString(), "18446744073709551615");
}

TEST(MaskedJson, BadJsonThrowsRuntimeErrors) {
    const char* badLong[] = {
        R"([1, 2])",
        R"({"value": "5", "key": 1000003})",
        R"({"value": 1.5, "key": 1000003})",
        R"({"value": 5, "key": true})",
        R"({"value": 18446744073709551615, "key": 1000003})",
    };
    for (const char* text : badLong) EXPECT_THROW(Read<PLong>(text), std::runtime_error) << text;
    EXPECT_THROW(Read<PInt>(R"({"value": 4294967296, "key": 1000003})"), std::runtime_error);
    EXPECT_THROW(Read<PFloat>(R"({"value": "x", "key": 1000003})"), std::runtime_error);
    EXPECT_THROW(Read<PFloat>(R"({"offset": 2147483648, "key": 1000003})"), std::runtime_error);
    EXPECT_THROW(Read<PDouble>(R"({"value": 1, "offset": 1.5, "key": 1})"), std::runtime_error);
    // A literal beyond 64 bits arrives as a floating number, its digits lost: refused.
    EXPECT_THROW(Read<PBigInteger>(R"({"value": 100000000000000000000000, "key": 1000003})"),
                 std::runtime_error);
    EXPECT_THROW(Read<PBigInteger>(R"({"value": "12x", "key": 1000003})"), std::runtime_error);

    // A failed read leaves the number as it was.
    PLong kept = 8;
    EXPECT_THROW(kept.ReadJson(Json::parse(R"({"value": 5, "key": "k"})")), std::runtime_error);
    EXPECT_EQ(kept.Value(), 8);
}
