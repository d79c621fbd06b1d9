/*
 * Checks how an asset store turns paths without extensions, relative to its root folder, into
 * text, textures, sprites, clips and JSON records, and what it does when that fails. Each test
 * builds its own store, so cached objects are not carried over from one test to the next. The
 * records declared at the top are the target types for the JSON loads. Successful loads are
 * compared with known contents, while failing ones must return an empty result and leave a log
 * line, which a capture created before the load picks up.
 */
#include "engine/assets/AssetJson.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"

#include "engine/assets/JsonRecord.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AssetsTestRecords {

enum class Theme { None = 0, Underwater = 1, Jungle = 2, Fantasy = 3, Space = 4 };
ENGINE_JSON_ENUM_OR_NUMBER(Theme, None, Underwater, Jungle, Fantasy, Space)

struct Difficulty {
    int id = 0;
    std::string name;
    float timeLimit = 0.0f;
};
ENGINE_JSON_RECORD(Difficulty, id, name, timeLimit)

struct Design {
    std::string id;
    std::string title;
};
ENGINE_JSON_RECORD(Design, id, title)

struct GameEntry {
    std::string id;
    std::string gameTitle;
    std::vector<Difficulty> difficulties;
    std::vector<Theme> themes;
    std::vector<Design> graphicDesigns;
};
ENGINE_JSON_RECORD(GameEntry, id, gameTitle, difficulties, themes, graphicDesigns)

struct PanelsDefaultSettings {
    // The settings test expects 0.25, which differs from this default, so that value can only have
    // come from the file.
    float TweenTimeDefault = 0.4f;
    float Unused = 1.5f;
};
ENGINE_JSON_RECORD(PanelsDefaultSettings, TweenTimeDefault, Unused)

}  // namespace AssetsTestRecords

namespace {

using namespace AssetsTestRecords;
using Engine::Assets;
using Engine::LogCapture;

Assets FixtureAssets() { return Assets(std::string(QUILLET_TEST_FIXTURES) + "/assets"); }

// Returns the four RGBA bytes of one pixel from the flat, row by row pixel array. For x 2, y 1 in
// a texture 3 wide the index is (1 * 3 + 2) * 4 = 20, so bytes 20 to 23 are read. The position is
// not checked, so x and y must lie inside the picture.
std::array<std::uint8_t, 4> PixelAt(const Engine::Texture& texture, int x, int y) {
    std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width()) + static_cast<std::size_t>(x)) * 4;
    const auto& p = texture.Pixels();
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

TEST(AssetsTest, LoadsTextWithoutByteOrderMark) {
    Assets assets = FixtureAssets();
    // The comparison covers the whole string: a byte order mark left in place would add three
    // bytes at the front, and the final newline has to be kept.
    EXPECT_EQ(assets.LoadText("Text/Greeting"), "Grüß dich, Jörg!\n");
}

TEST(AssetsTest, DecodesPngToRgbaWithItsSize) {
    Assets assets = FixtureAssets();
    Engine::TexturePtr swatch = assets.LoadTexture("Textures/Swatch");
    ASSERT_TRUE(swatch);
    EXPECT_EQ(swatch->Width(), 3);
    EXPECT_EQ(swatch->Height(), 2);
    // Four bytes a pixel and no padding at the end of a row, which PixelAt relies on.
    EXPECT_EQ(swatch->Pixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(PixelAt(*swatch, 0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Blue stays 255 at alpha 128, so colours are not multiplied by alpha; premultiplied, it would
    // be about 128.
    EXPECT_EQ(PixelAt(*swatch, 2, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 128}));
    EXPECT_EQ(PixelAt(*swatch, 0, 1), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    // Even a fully transparent pixel keeps its colour, which premultiplying would turn to zero.
    EXPECT_EQ(PixelAt(*swatch, 2, 1), (std::array<std::uint8_t, 4>{10, 20, 30, 0}));
    EXPECT_EQ(swatch->Name(), "Textures/Swatch");

    Engine::TexturePtr opaque = assets.LoadTexture("Textures/Opaque");
    ASSERT_TRUE(opaque);
    EXPECT_EQ(PixelAt(*opaque, 1, 0), (std::array<std::uint8_t, 4>{78, 90, 123, 255}));

    // Cached: the same object, so a renderer's upload keyed by it stays valid.
    EXPECT_EQ(assets.LoadTexture("Textures/Swatch"), swatch);
    EXPECT_NE(swatch->Id(), opaque->Id());
}

TEST(AssetsTest, SpriteIsTheWholeTextureUnlessItsSidecarSaysOtherwise) {
    Assets assets = FixtureAssets();
    Engine::SpritePtr plain = assets.LoadSprite("Textures/Swatch");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "Swatch");
    EXPECT_EQ(plain->rect, Engine::Rect(0, 0, 3, 2));
    EXPECT_EQ(plain->pivot, Engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(plain->border.IsZero());
    // Loading the sprite and loading the texture by the same path must share one texture object.
    EXPECT_EQ(plain->texture, assets.LoadTexture("Textures/Swatch"));

    Engine::SpritePtr panel = assets.LoadSprite("Textures/Panel");
    ASSERT_TRUE(panel);
    // The sidecar cuts a 6 by 4 area out of a picture that is 8 wide, while the texture itself
    // stays whole.
    EXPECT_EQ(panel->rect, Engine::Rect(1, 1, 6, 4));
    EXPECT_EQ(panel->pivot, Engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(panel->border, (Engine::SpriteBorder{2, 1, 2, 1}));
    EXPECT_EQ(panel->texture->Width(), 8);
}

// A number far off in a sidecar would put the nine-slice parts and the pivot far off the picture.
TEST(AssetsTest, SidecarBorderAndPivotAreClampedToThePicture) {
    // The process id keeps test processes running at the same time from writing into and deleting
    // each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quillet-sidecar-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Textures");
    std::filesystem::copy_file(std::string(QUILLET_TEST_FIXTURES) + "/assets/Textures/Panel.png",
                               root / "Textures/Panel.png", std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store reads the file.
    std::ofstream(root / "Textures/Panel.sprite.json")
        << R"({"pivot": {"x": 1e12, "y": -3}, "border": {"left": 3, "bottom": -2, "right": 1e12, "top": 9}})";
    LogCapture log;
    Assets assets(root);
    Engine::SpritePtr sprite = assets.LoadSprite("Textures/Panel");
    // Removed before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // leave the folder behind.
    std::filesystem::remove_all(root);
    ASSERT_TRUE(sprite);
    // This sidecar gives no rect, so the sprite covers the whole 8 by 6 picture.
    EXPECT_EQ(sprite->rect, Engine::Rect(0, 0, 8, 6));
    EXPECT_EQ(sprite->pivot, Engine::Vec2(1.0f, 0.0f));
    // The order is left, bottom, right, top. Left stays 3, which leaves 8 - 3 = 5 of the width for
    // right; bottom goes from -2 to 0, which leaves the full height of 6 for top, cut down from 9.
    EXPECT_EQ(sprite->border, (Engine::SpriteBorder{3, 0, 5, 6}));
    EXPECT_TRUE(log.Contains("clamped")) << log.Lines().size();
}

TEST(AssetsTest, LoadsAllPicturesOfAFolderInNameOrder) {
    Assets assets = FixtureAssets();
    std::vector<std::string> names;
    for (const Engine::SpritePtr& sprite : assets.LoadAllSprites("Textures/Pieces")) names.push_back(sprite->name);
    // Names are ordered character by character, not by number: a10 comes before a2 because 1 sorts
    // before 2.
    EXPECT_EQ(names, (std::vector<std::string>{"a10", "a2", "b_last"}));
}

TEST(AssetsTest, ResolvesClipFilesByExtension) {
    Assets assets = FixtureAssets();
    Engine::AudioClipPtr click = assets.LoadAudioClip("Audio/Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "Click");
    EXPECT_EQ(click->assetPath, "Audio/Click");
    // The asset path stays without an extension; the file carries the one found on disk.
    EXPECT_EQ(click->file, std::filesystem::path(QUILLET_TEST_FIXTURES) / "assets/Audio/Click.wav");
    Engine::VideoClipPtr intro = assets.LoadVideoClip("Videos/Intro");
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->file.extension(), ".webm");
    EXPECT_EQ(assets.LoadAudioClip("Audio/Click"), click);
}

TEST(AssetsTest, MissingOrUnsafeAssetGivesNoneAndOneLogLine) {
    Assets assets = FixtureAssets();
    struct Case {
        const char* what;
        std::function<bool()> load;
        const char* expected;
    };
    // Each loader is reduced to whether it produced something, so one loop can check them all.
    // Videos/Intro loads as a video in the clip test, so only its kind is wrong here. The path
    // through ../assets leads back to the greeting that the text test loads, so it must be refused
    // for leaving the root and not because a file is absent.
    const Case cases[] = {
        {"text", [&] { return assets.LoadText("Text/Nothing").has_value(); }, "Text/Nothing"},
        {"json", [&] { return assets.LoadJson("GameInfo/Nothing").has_value(); }, "GameInfo/Nothing"},
        {"texture", [&] { return assets.LoadTexture("Textures/Nothing") != nullptr; }, "Textures/Nothing"},
        {"undecodable texture", [&] { return assets.LoadTexture("Textures/Broken") != nullptr; }, "Textures/Broken"},
        {"sprite", [&] { return assets.LoadSprite("Textures/Nothing") != nullptr; }, "Textures/Nothing"},
        {"folder", [&] { return !assets.LoadAllSprites("Textures/Nothing").empty(); }, "Textures/Nothing"},
        {"audio", [&] { return assets.LoadAudioClip("Audio/Nothing") != nullptr; }, "Audio/Nothing"},
        {"video as audio", [&] { return assets.LoadAudioClip("Videos/Intro") != nullptr; }, "Videos/Intro"},
        {"outside root", [&] { return assets.LoadText("../assets/Text/Greeting").has_value(); }, "../assets"},
        {"absolute", [&] { return assets.LoadText("/etc/hostname").has_value(); }, "/etc/hostname"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one line applies to that load alone.
        LogCapture log;
        EXPECT_FALSE(c.load()) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains(c.expected)) << c.what << ": " << log.Lines()[0];
    }
    // Failed loads must leave nothing in the cache, not even an empty entry.
    EXPECT_EQ(assets.CachedCount(), 0u);
}

TEST(AssetsTest, MalformedJsonAssetIsLoggedWithPathAndBytePosition) {
    Assets assets = FixtureAssets();
    LogCapture log;
    EXPECT_FALSE(assets.LoadJson<PanelsDefaultSettings>("Text/Malformed"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Text/Malformed")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("Malformed.json")) << log.Lines()[0];
    // The second comma of `"leicht",,` is the 28th byte.
    EXPECT_TRUE(log.Contains("at byte 28")) << log.Lines()[0];
}

TEST(AssetsTest, ReadsRecordsAndSettingsWithDefaults) {
    Assets assets = FixtureAssets();
    auto catalogue = assets.LoadJson<std::vector<GameEntry>>("GameInfo/Catalogue");
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->size(), 2u);
    const GameEntry& ball = (*catalogue)[0];
    EXPECT_EQ(ball.gameTitle, "Ballspiel");
    ASSERT_EQ(ball.difficulties.size(), 2u);
    EXPECT_EQ(ball.difficulties[0].timeLimit, 90.0f);
    EXPECT_EQ(ball.difficulties[1].name, "Schwer");
    EXPECT_EQ(ball.difficulties[1].timeLimit, 0.0f);
    EXPECT_EQ(ball.themes, (std::vector<Theme>{Theme::Jungle, Theme::Space, Theme::Underwater}));
    EXPECT_EQ(ball.graphicDesigns.at(0).title, "Bälle");
    const GameEntry& packing = (*catalogue)[1];
    EXPECT_EQ(packing.id, "Game_Packing");
    EXPECT_TRUE(packing.difficulties.empty() && packing.themes.empty() && packing.graphicDesigns.empty());

    auto settings = assets.LoadJson<PanelsDefaultSettings>("PanelsDefaultSettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->TweenTimeDefault, 0.25f);
    EXPECT_EQ(settings->Unused, 1.5f);
}

}  // namespace
