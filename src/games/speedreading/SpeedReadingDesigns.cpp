/*
 * Maps a theme to a finished design component: how long the target shows, whether answers are kept
 * between tasks, and a prefab that can build one answer. BuildDesign picks the theme's row from
 * the LOOKS table, or no row at all, and passes a pointer to it on to AnswerTemplate, whose build
 * function reads it when an answer is made. Every kind of answer shares one hierarchy, so a new
 * look is mostly a new row; only a new behaviour needs another Answer value and a case in
 * AddClickable.
 */
#include "games/speedreading/SpeedReadingDesigns.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/shared/Stretch.h"
#include "games/speedreading/SpeedReadingClickable.h"
#include "games/speedreading/SpeedReadingClickableChest.h"
#include "games/speedreading/SpeedReadingClickableInkblot.h"
#include "games/speedreading/SpeedReadingDesign.h"
#include "util/animation/CustomSpriteAnimation.h"

#include <memory>

namespace Quillet::Games::SpeedReading {

namespace {

using Engine::GameObject;

// Pop and Fly use the same component and differ only in the flags AnswerTemplate sets. Pop has no
// row in LOOKS; it is what an answer gets when there is no look.
enum class Answer { Pop, Fly, Chest, Inkblot };

struct ThemeLook {
    Theme theme;
    Answer answer;
    const char* body;
    // A second frame the body swaps with while it is shown, or none.
    const char* bodyFrame;
    // Seconds on the board for the easy and the hard grade, copied into the design's display
    // times.
    float easy;
    float hard;
    // False keeps the answer objects from task to task, and the controller then only gives them
    // new contents.
    bool replace;
    bool delayFlyout;
    const char* leaveSound;
};

// The target shows for less time the higher the grade. Chests and saucers stay for the next task.
const ThemeLook LOOKS[] = {
    {Theme::Underwater, Answer::Fly, "Fish", "Fish_2", 1.6f, 1.2f, true, false, "bubbles"},
    {Theme::Jungle, Answer::Chest, "ChestBody", nullptr, 1.3f, 1.0f, false, false, "whoosh"},
    {Theme::Fantasy, Answer::Inkblot, "Inkblot", nullptr, 1.0f, 0.8f, true, false, "pop"},
    {Theme::Space, Answer::Fly, "Saucer", "Saucer_2", 0.8f, 0.6f, false, true, "whoosh"},
};
constexpr Engine::Vec2 ANSWER_SIZE{360.0f, 220.0f};
constexpr Engine::Vec2 LID_SIZE{360.0f, 120.0f};
const Engine::Color INK = Engine::Color::FromBytes(0x2B, 0x21, 0x40);

Engine::SpritePtr Art(const std::string& name) {
    return Engine::Assets::Main().LoadSprite("Textures/SpeedReading/" + name);
}

// The component type must agree with the kind, because AnswerTemplate casts the result back to the
// chest type when the kind is Chest.
SpeedReadingClickable* AddClickable(GameObject& root, Answer answer) {
    switch (answer) {
        case Answer::Chest:
            return root.AddComponent<SpeedReadingClickableChest>();
        case Answer::Inkblot:
            return root.AddComponent<SpeedReadingClickableInkblot>();
        default:
            return root.AddComponent<SpeedReadingClickable>();
    }
}

Engine::PrefabPtr AnswerTemplate(const ThemeLook* look) {
    // The lambda keeps the bare pointer, which stays valid however late it runs, since LOOKS has
    // static storage. A look built on the stack must not be passed in here.
    return std::make_shared<Engine::Prefab>("Answer", [look](GameObject& root) {
        root.transform().SetSizeDelta(ANSWER_SIZE);
        auto* group = root.AddComponent<Engine::CanvasGroup>();
        // Body, word and lid all hang under the mover, so moving it carries the whole answer while
        // the root stays on its place.
        GameObject* mover = Shared::PlacedObject("Mover", root, {0.0f, 0.0f}, ANSWER_SIZE);
        GameObject* body = Shared::PlacedObject("Body", *mover, {0.0f, 0.0f}, ANSWER_SIZE);
        auto* picture = body->AddComponent<Engine::Image>();
        // The plain coloured plate covers two cases: no look was given, or the body's sprite came
        // back null.
        if (Engine::SpritePtr sprite = look ? Art(look->body) : nullptr)
            picture->SetSprite(std::move(sprite));
        else
            picture->SetColor(Engine::Color::FromBytes(0xFF, 0xE0, 0x8A));
        if (look && look->bodyFrame) {
            auto* frames = body->AddComponent<Brambly::Animation::CustomSpriteAnimation>();
            // The first frame is the sprite the picture already has, so starting the animation
            // causes no jump. At 0.22 s a frame, the pair takes 0.44 s to come round.
            frames->sprites = {picture->sprite(), Art(look->bodyFrame)};
            frames->imageComponent = picture;
            frames->repeatCount = -1;
            frames->timePerFrameInSeconds = 0.22f;
            frames->playOnAwake = true;
        }
        auto* button = body->AddComponent<Engine::Button>();
        button->SetTargetGraphic(picture);
        Engine::ColorBlock colours;
        // Disabled gets the same white as highlighted, so an answer whose button is switched off
        // is not tinted grey; the pressed state dims to 92 percent.
        colours.highlightedColor = colours.disabledColor = Engine::Color::WHITE;
        colours.pressedColor = Engine::Color(0.92f, 0.92f, 0.92f, 1.0f);
        button->SetColors(colours);
        GameObject* word = Shared::PlacedObject("Word", *mover, {0.0f, 0.0f}, {230.0f, 96.0f});
        auto* text = word->AddComponent<Engine::Text>();
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetBold(true);
        text->SetColor(INK);
        // The word lies over the body, so it must not catch taps meant for the button.
        text->SetRaycastTarget(false);

        const Answer kind = look ? look->answer : Answer::Pop;
        SpeedReadingClickable* answer = AddClickable(root, kind);
        answer->_textContainer = text;
        answer->_flyInObject = &mover->transform();
        answer->_body = &body->transform();
        answer->_button = button;
        answer->_group = group;
        answer->_flyIn = kind == Answer::Fly;
        answer->_flipRandomly = kind == Answer::Fly;
        // Without a look the component keeps its own default leave sound.
        if (look) answer->_leaveSound = look->leaveSound;
        if (kind == Answer::Chest) {
            GameObject* lid = Shared::PlacedObject("Lid", *mover, {0.0f, 0.0f}, LID_SIZE);
            auto* lidPicture = lid->AddComponent<Engine::Image>();
            lidPicture->SetSprite(Art("ChestLid"));
            lidPicture->SetRaycastTarget(false);
            // The cast holds because AddClickable made a chest for this kind. The lid starts at
            // its closed spot, and the open one is 160 units higher and 20 to the left.
            auto* chest = static_cast<SpeedReadingClickableChest*>(answer);
            chest->closedLid = {0.0f, 10.0f};
            chest->openLid = {-20.0f, 170.0f};
            lid->transform().SetAnchoredPosition(chest->closedLid);
            chest->_lid = &lid->transform();
        }
    });
}

// Has the same size as the scene's foreground anchor it is placed on, and takes no taps.
Engine::PrefabPtr InkPot() {
    return std::make_shared<Engine::Prefab>("InkPot", [](GameObject& root) {
        root.transform().SetSizeDelta({220.0f, 260.0f});
        auto* image = root.AddComponent<Engine::Image>();
        image->SetSprite(Art("InkPot"));
        image->SetRaycastTarget(false);
    });
}

}

void BuildDesign(GameObject& root, const std::optional<Shared::ThemedDesign>& themed) {
    const ThemeLook* look = themed ? Shared::LookFor(LOOKS, themed->theme) : nullptr;
    auto* design = root.AddComponent<SpeedReadingDesign>();
    // A null look still gives a playable design: it is marked as the fallback, has a template, and
    // keeps the defaults of SpeedReadingDesign, 1.6 s and 1.2 s with answers replaced. For Space
    // the lines below set 0.8 s and 0.6 s, kept answers and a delayed exit.
    design->isFallback = look == nullptr;
    design->answerTemplates = {AnswerTemplate(look)};
    if (!look) return;
    design->displayTimeEasy = look->easy;
    design->displayTimeHard = look->hard;
    design->replaceAnswers = look->replace;
    design->delayFlyout = look->delayFlyout;
    design->isInkblotGame = look->answer == Answer::Inkblot;
    if (design->isInkblotGame) design->foregroundDecoration = InkPot();
    design->theme = look->theme;
}

void RegisterDesigns(Engine::PrefabRegistry& prefabs) {
    // The lambda is needed because BuildDesign takes an optional, so its address does not fit a
    // callback that hands over a plain ThemedDesign.
    Shared::RegisterThemedDesigns(prefabs, DESIGN_GAME,
                                  [](GameObject& root, const Shared::ThemedDesign& design) { BuildDesign(root, design); });
}

}
