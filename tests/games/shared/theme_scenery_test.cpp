/*
 * Tests the background and music that a theme gives a game, first in a small scene made for the
 * purpose and then as plain design data. The scene's root carries both a test controller and the
 * scenery, so the tests dress the scenery once and from then on only call the controller and watch
 * the music. The last test needs no scene: it looks up designs by game, id and theme.
 */
#include "core/TestMiniGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "games/GameSceneFixture.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemeScenery.h"
#include "games/shared/ThemedDesigns.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillet::Games::Shared {
namespace {

const Engine::Color PLAIN = Engine::Color::FromBytes(0x2A, 0x6F, 0x9E);

// Controller and scenery sit on the same root object, which is what lets the fixture reach the
// scenery through the controller's GetComponent.
GameEntry SceneryGame() {
    GameEntry entry;
    entry.id = "Game_Scenery";
    entry.buildScene = [](Engine::Scene& scene) {
        Engine::GameObject* root = StretchedObject("Root", scene);
        root->AddComponent<QuilletTest::TestMiniGame>();
        AddThemeScenery(*root, PLAIN);
    };
    return entry;
}

class ThemeSceneryTest : public QuilletTest::GameSceneFixture<QuilletTest::TestMiniGame> {
protected:
    ThemeSceneryTest() : GameSceneFixture(SceneryGame()) {}

    // Loads the scene anew on each call, so a test calls it once and keeps the pointer. Null when
    // no controller came up; the tests assert on that before going on.
    ThemeScenery* Scenery() {
        LoadScene();
        return controller ? controller->GetComponent<ThemeScenery>() : nullptr;
    }
};

// The game service drives the controller; the scenery follows it in every game alike: silent until play
// starts, paused with the pause menu, on again after it, and paused for good once the run is over.
TEST_F(ThemeSceneryTest, TheMusicFollowsPlayPauseResumeAndTheEndOfTheRun) {
    ThemeScenery* scenery = Scenery();
    ASSERT_NE(scenery, nullptr);
    scenery->Dress(FindThemedDesign("Memory", "Memory_Jungle"));
    ASSERT_NE(scenery->Music(), nullptr);
    EXPECT_EQ(scenery->Music()->volume, audio.FindItem("Music_Jungle")->volume) << "as the audio list sets it up";
    ASSERT_NE(scenery->background->sprite(), nullptr) << "the theme's background";
    EXPECT_EQ(scenery->background->transform().GetSiblingIndex(), 0) << "behind everything else";

    controller->InitGame(Record(1, "Memory_Jungle"));
    // InitGame alone must not start the music, however many steps pass; it takes StartGame.
    Steps(2);
    EXPECT_FALSE(scenery->Music()->isPlaying()) << "silent through the countdown";
    controller->StartGame();
    Steps(1);
    EXPECT_TRUE(scenery->Music()->isPlaying());
    controller->PauseGame();
    Steps(1);
    EXPECT_TRUE(scenery->Music()->isPaused());
    controller->ResumeGame();
    Steps(1);
    EXPECT_TRUE(scenery->Music()->isPlaying());
    // The service pauses a game before it finishes it.
    controller->PauseGame();
    controller->FinishGame();
    // Three steps instead of one, so music that came back a little after the finish would show as
    // well.
    Steps(3);
    EXPECT_TRUE(scenery->Music()->isPaused());
}

TEST_F(ThemeSceneryTest, WithoutAThemedDesignThePlainColourStaysAndNothingPlays) {
    ThemeScenery* scenery = Scenery();
    ASSERT_NE(scenery, nullptr);
    // No theme belongs to this id, so the scenery is dressed with an empty result, and the run
    // below goes through its start without music to control.
    scenery->Dress(FindThemedDesign("Memory", "Memory_Test"));
    controller->InitGame(Record(1, "Memory_Test"));
    controller->StartGame();
    Steps(2);
    EXPECT_EQ(scenery->Music(), nullptr);
    EXPECT_EQ(scenery->background->sprite(), nullptr);
    EXPECT_EQ(scenery->background->color(), PLAIN);
}

TEST(ThemedDesigns, NameEachThemesDesignPicturesBackgroundAndMusicInGradeOrder) {
    const std::vector<ThemedDesign> designs = ThemedDesigns("Memory");
    ASSERT_EQ(designs.size(), 4u);
    // The list begins with grade 1, so index 2 holds grade 3.
    const ThemedDesign& fantasy = designs[2];
    EXPECT_EQ(fantasy.theme, Theme::Fantasy);
    EXPECT_EQ(fantasy.Grade(), 3);
    EXPECT_EQ(fantasy.id, "Memory_Fantasy");
    EXPECT_EQ(fantasy.folder, "Fantasy");
    EXPECT_EQ(fantasy.background, "Textures/Backgrounds/Game_Fantasy");
    EXPECT_EQ(fantasy.music, "Music_Fantasy");

    const std::vector<ThemedDesign> some = ThemedDesigns("Bridge", {Theme::Jungle, Theme::Underwater});
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[0].id, "Bridge_Underwater") << "grade order, whatever order the themes are named in";
    EXPECT_EQ(some[1].id, "Bridge_Jungle");
    // The list of themes limits the search too: a Space design is not found when only Jungle is
    // allowed.
    EXPECT_FALSE(FindThemedDesign("Bridge", "Bridge_Space", {Theme::Jungle}).has_value());
    // The id must belong to the game asked for, even when its theme exists there.
    EXPECT_FALSE(FindThemedDesign("Memory", "WordGrid_Space").has_value());
    EXPECT_EQ(FindThemedDesign("Memory", "Memory_Space")->theme, Theme::Space);
}

}
}
