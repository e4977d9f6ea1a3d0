#include <gtest/gtest.h>

#include <string>

#include "platform/net/WebForm.h"

using Platform::WebForm;

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(WebForm, UrlEncodesTextFieldsInOrder) {
    WebForm form;
    form.AddField("Player[nick]", "Ann & Bob");
    form.AddField("b", "1+1=2");
    form.AddField("b", "");
    form.AddField("utf", "\xD0\xAF~");
    EXPECT_FALSE(form.IsMultipart());
    EXPECT_EQ(Text(form.Data()), "Player%5Bnick%5D=Ann+%26+Bob&b=1%2B1%3D2&b=&utf=%D0%AF~");
    ASSERT_EQ(form.Headers().size(), 1u);
    EXPECT_EQ(form.Headers()[0].first, "Content-Type");
    EXPECT_EQ(form.Headers()[0].second, "application/x-www-form-urlencoded");
}

TEST(WebForm, EmptyFormHasNoBody) {
    WebForm form;
    EXPECT_TRUE(form.IsEmpty());
    EXPECT_TRUE(form.Data().empty());
}

TEST(WebForm, MultipartBoundaryMatchesHeaderAndAvoidsTheData) {
    WebForm form;
    form.AddField("a", "1");
    form.AddBinaryData("blob", {'x', '\r', '\n', '-', '-', 0, 'y'});
    ASSERT_TRUE(form.IsMultipart());
    const std::string header = form.Headers()[0].second;
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_EQ(header.rfind(prefix, 0), 0u) << header;
    const std::string boundary = header.substr(prefix.size());
    const std::string body = Text(form.Data());
    EXPECT_EQ(body.rfind("--" + boundary + "\r\n", 0), 0u);
    EXPECT_TRUE(body.ends_with("\r\n--" + boundary + "--\r\n"));

    // A part that happens to contain the first candidate boundary forces another one.
    WebForm clash;
    clash.AddBinaryData("blob", {});
    const std::string first = clash.Headers()[0].second.substr(prefix.size());
    WebForm tricky;
    tricky.AddBinaryData("blob", std::vector<std::uint8_t>(first.begin(), first.end()));
    const std::string chosen = tricky.Headers()[0].second.substr(prefix.size());
    const std::string trickyBody = Text(tricky.Data());
    EXPECT_NE(chosen, first);
    EXPECT_EQ(trickyBody.find(chosen), 2u);
    EXPECT_EQ(trickyBody.find("--" + chosen, 3), trickyBody.size() - chosen.size() - 6);
}

TEST(WebForm, QuotesAndLineBreaksCannotEscapeThePartHeader) {
    WebForm form;
    form.AddBinaryData("na\"me\r\nX-Evil: 1", {'d'}, "f\".txt", "text/plain\r\nX-Evil: 2");
    const std::string body = Text(form.Data());
    EXPECT_NE(body.find("name=\"na%22me%0D%0AX-Evil: 1\"; filename=\"f%22.txt\"\r\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("Content-Type: text/plainX-Evil: 2\r\n"), std::string::npos) << body;
}

TEST(WebForm, DescribeHidesSecretsAndBinaryParts) {
    WebForm form;
    form.AddField("kaldo_key", "SECRET");
    form.AddField("nick", "Ann Lee");
    form.AddBinaryData("icon", {'{', '}'});
    const std::string text =
        form.Describe([](std::string_view name) { return name == "kaldo_key"; });
    EXPECT_EQ(text, "kaldo_key=***&nick=Ann+Lee&icon=(2 bytes)");
}
