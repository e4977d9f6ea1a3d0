// The design data of the sounds: every key of the manifest's AudioKeys table has its
// AudioConfig entry, on the channel its group names, with a sound that renders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/json/Json.h"
#include "tests/support/Support.h"
#include "ui/audio/AudioChannelComponent.h"
#include "ui/audio/AudioConfig.h"
#include "ui/audio/AudioReferencesComponent.h"

namespace ZazeZode::UI {
namespace {

const std::filesystem::path kContent = TestSupport::SourcePath("content");

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(AudioContent, EveryAudioKeyHasAnEntryAndASound) {
    AudioConfig config;
    config.LoadFromJSON(ReadText(kContent / "configs" / "AudioConfig.json"));
    Platform::Task<Common::Utils::AsyncResult<>> init = config.Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());

    Platform::AssetCatalogue catalogue;
    ASSERT_GT(catalogue.AddFromContent(kContent), 0);
    Platform::AudioClipLibrary clips(catalogue);

    const Platform::JsonValue manifest =
        Platform::Json::Parse(ReadText(kContent / "keys" / "keys.json"));
    int keys = 0;
    int music = 0;
    for (const Platform::JsonValue& table : manifest["tables"]) {
        if (table["className"] != "AudioKeys") continue;
        for (const Platform::JsonValue& key : table["entries"]) {
            const std::string name = key["name"];
            SCOPED_TRACE(name);
            ++keys;
            AudioData* data = nullptr;
            ASSERT_TRUE(config.TryGetDataById(key["guid"].get<std::string>(), data));
            EXPECT_EQ(data->Prefix() + data->Title(), name);
            auto* channel = data->GetComponent<AudioChannelComponent>();
            ASSERT_NE(channel, nullptr);
            const std::string group = name.substr(0, name.find('/'));
            const Core::AudioChannel expected = group == "Music" ? Core::AudioChannel::Music
                                                : group == "UI"  ? Core::AudioChannel::UI
                                                                 : Core::AudioChannel::SFX;
            EXPECT_EQ(channel->Channel, expected);
            auto* references = data->GetComponent<AudioReferencesComponent>();
            ASSERT_NE(references, nullptr);
            ASSERT_FALSE(references->audioReferences.empty());
            for (const std::string& reference : references->audioReferences) {
                std::shared_ptr<Platform::AudioClip> clip = clips.GetClip(reference);
                ASSERT_NE(clip, nullptr) << reference;
                EXPECT_GT(clip->Length(), 0.05);
                if (expected == Core::AudioChannel::Music) {
                    ++music;
                    EXPECT_GE(clip->Length(), 2.0) << "a music loop";
                }
            }
        }
    }
    EXPECT_GT(keys, 0);
    EXPECT_GE(music, 2);
    // No entry without a key, so the generated table and the config agree both ways.
    EXPECT_EQ(config.GetTypedDataList().size(), static_cast<std::size_t>(keys));
    EXPECT_EQ(config.GetKeyGenerateData().GetValuesDict().size(), static_cast<std::size_t>(keys));
}

TEST(AudioContent, EveryCatalogueSoundRenders) {
    Platform::AssetCatalogue catalogue;
    ASSERT_GT(catalogue.AddFromContent(kContent), 0);
    int sounds = 0;
    for (const Platform::AssetEntry& entry : catalogue.Entries()) {
        if (!entry.Address.starts_with("audio/")) continue;
        ++sounds;
        EXPECT_EQ(entry.Type, "Clip") << entry.Address;
        EXPECT_NO_THROW(Platform::AudioClipLibrary::Load(entry)) << entry.Address;
    }
    EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace ZazeZode::UI
