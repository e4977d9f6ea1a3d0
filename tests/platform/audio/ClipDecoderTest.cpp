#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/async/MainLoop.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/audio/ToneSynth.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/log/LogCapture.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

std::shared_ptr<AudioClip> Render(const std::string& text) {
    return RenderToneClip(Json::Parse(text), "tone");
}

TEST(ToneSynth, RendersNotesOfTheGivenPitchAndLength) {
    auto clip = Render(R"({"duration": 0.5, "sampleRate": 8000, "gain": 1,
        "waveform": "square", "frequencies": [100, 0], "step": 0.25,
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}})");
    ASSERT_EQ(clip->FrameCount(), 4000U);
    EXPECT_EQ(clip->Channels(), 1);
    const std::vector<float>& s = clip->Samples();
    // A 100 Hz square: high for 40 samples, low for 40; then a rest.
    EXPECT_EQ(s[1], 1.0F);
    EXPECT_EQ(s[38], 1.0F);
    EXPECT_EQ(s[41], -1.0F);
    EXPECT_EQ(s[78], -1.0F);
    EXPECT_EQ(s[81], 1.0F);
    for (std::size_t i = 2000; i < 4000; ++i) ASSERT_EQ(s[i], 0.0F) << i;
}

TEST(ToneSynth, EnvelopesEndEveryNoteInSilenceSoLoopsJoinCleanly) {
    auto clip = Render(R"({"duration": 1, "loop": true, "layers": [
        {"waveform": "saw", "frequencies": [220, 330], "envelope": {"release": 0.05}},
        {"waveform": "noise", "frequencies": [0], "seed": 3, "gain": 0.5}]})");
    const std::vector<float>& s = clip->Samples();
    EXPECT_NEAR(s.front(), 0.0F, 1e-3);
    EXPECT_NEAR(s.back(), 0.0F, 0.02);
    float peak = 0.0F;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.2F);
    EXPECT_LE(peak, 1.0F);
    // The same descriptor gives the same noise.
    EXPECT_EQ(Render(R"({"duration": 0.1, "waveform": "noise", "frequencies": [0]})")->Samples(),
              Render(R"({"duration": 0.1, "waveform": "noise", "frequencies": [0]})")->Samples());
}

TEST(ToneSynth, NamesTheMemberAtFault) {
    struct Case {
        const char* text;
        const char* path;
    };
    for (const Case& c : {
             Case{R"({"waveform": "sine"})", "duration"},
             Case{R"({"duration": 600})", "duration"},
             Case{R"({"duration": 1, "sampleRate": 100})", "sampleRate"},
             Case{R"({"duration": 1, "layers": [{}, {"waveform": "pluck"}]})",
                  "layers[1].waveform"},
             Case{R"({"duration": 1, "frequencies": [440, "a"]})", "frequencies[1]"},
             Case{R"({"duration": 1, "frequencies": []})", "frequencies"},
             Case{R"({"duration": 1, "envelope": {"sustain": 2}})", "envelope.sustain"},
             Case{R"([1, 2])", ""},
         }) {
        try {
            Render(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.text << ": " << error.what();
        }
    }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A 16-bit PCM WAV file.
std::vector<std::uint8_t> Wav(int rate, int channels, const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t sample : samples) Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

TEST(ClipDecoder, DecodesWavToFloatAtItsOwnRate) {
    auto clip = DecodeClip(Wav(22050, 2, {16384, -16384, 0, 32767}), "wav");
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    ASSERT_EQ(clip->FrameCount(), 2U);
    EXPECT_NEAR(clip->Samples()[0], 0.5F, 1e-3);
    EXPECT_NEAR(clip->Samples()[1], -0.5F, 1e-3);
    EXPECT_NEAR(clip->Samples()[3], 1.0F, 1e-3);

    EXPECT_THROW(DecodeClip(std::vector<std::uint8_t>{1, 2, 3, 4}, "junk"), std::runtime_error);
    const std::string descriptor = "  {\"duration\": 0.01}";
    auto rendered =
        DecodeClip(std::vector<std::uint8_t>(descriptor.begin(), descriptor.end()), "descriptor");
    EXPECT_EQ(rendered->FrameCount(), 480U);
}

TEST(AudioClipLibrary, LoadsByAddressOrGuidAndReportsFailuresOnce) {
    TestSupport::TempDir dir;
    {
        std::ofstream(dir.Path() / "beep.json") << R"({"duration": 0.1})";
        std::ofstream(dir.Path() / "bad.json") << R"({"duration": "long"})";
    }
    AssetCatalogue catalogue;
    catalogue.Add({"audio/beep", "0a1b", dir.Path() / "beep.json", "Clip"});
    catalogue.Add({"audio/bad", "", dir.Path() / "bad.json", "Clip"});
    AudioClipLibrary library(std::move(catalogue));
    LogCapture log;

    auto beep = library.GetClip("audio/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(library.GetClip("0a1b"), library.GetClip("0a1b"));
    EXPECT_EQ(library.GetClip("audio/beep"), beep);
    EXPECT_EQ(library.GetClip("audio/bad"), nullptr);
    EXPECT_EQ(library.GetClip("audio/bad"), nullptr);
    EXPECT_EQ(library.GetClip("audio/none"), nullptr);
    EXPECT_EQ(library.GetClip(""), nullptr);
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("[AudioClipLibrary] Clip audio/bad failed: duration"),
              std::string::npos)
        << errors[0];
}

// Decodes on a worker, resumes every waiter with the one clip GetClip also gives, and fails
// as GetClip does; a GetClip while the worker runs answers at once and its clip stays.
TEST(AudioClipLibrary, LoadClipDecodesOnAWorkerIntoTheSameCache) {
    TestSupport::TempDir dir;
    {
        std::ofstream(dir.Path() / "beep.json") << R"({"duration": 0.1})";
        std::ofstream(dir.Path() / "hum.json") << R"({"duration": 0.2})";
        std::ofstream(dir.Path() / "bad.json") << R"({"duration": "long"})";
    }
    AssetCatalogue catalogue;
    catalogue.Add({"audio/beep", "", dir.Path() / "beep.json", "Clip"});
    catalogue.Add({"audio/hum", "", dir.Path() / "hum.json", "Clip"});
    catalogue.Add({"audio/bad", "", dir.Path() / "bad.json", "Clip"});
    MainLoop loop(2);
    MainLoop::Scope scope(loop);
    auto library = std::make_shared<AudioClipLibrary>(std::move(catalogue));
    LogCapture log;

    Task<std::shared_ptr<AudioClip>> first = library->LoadClip("audio/beep");
    Task<std::shared_ptr<AudioClip>> second = library->LoadClip("audio/beep");
    Task<std::shared_ptr<AudioClip>> bad = library->LoadClip("audio/bad");
    Task<std::shared_ptr<AudioClip>> hum = library->LoadClip("audio/hum");
    Task<std::shared_ptr<AudioClip>> missing = library->LoadClip("audio/none");
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(missing.IsCompleted()) << "nothing to decode";
    EXPECT_EQ(missing.Result(), nullptr);
    const std::shared_ptr<AudioClip> overtaking = library->GetClip("audio/hum");
    ASSERT_TRUE(hum.IsCompleted());
    EXPECT_EQ(hum.Result(), overtaking);

    ASSERT_TRUE(loop.RunUntil(
        [&] { return first.IsCompleted() && second.IsCompleted() && bad.IsCompleted(); }, 0.25,
        5000));
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result()->FrameCount(), library->GetClip("audio/beep")->FrameCount());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(library->GetClip("audio/beep"), first.Result());
    EXPECT_EQ(bad.Result(), nullptr);
    EXPECT_EQ(library->GetClip("audio/bad"), nullptr);
    // The worker's decode of the overtaken clip is dropped whenever it comes back.
    loop.RunUntil([] { return false; }, 0.25, 20);
    EXPECT_EQ(library->GetClip("audio/hum"), overtaking);
    Task<std::shared_ptr<AudioClip>> again = library->LoadClip("audio/beep");
    ASSERT_TRUE(again.IsCompleted()) << "decoded clips come back at once";
    EXPECT_EQ(again.Result(), first.Result());
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("No clip audio/none"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("[AudioClipLibrary] Clip audio/bad failed: duration"),
              std::string::npos)
        << errors[1];
}

}  // namespace
}  // namespace Platform
