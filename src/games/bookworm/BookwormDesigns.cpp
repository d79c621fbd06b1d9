#include "games/bookworm/BookwormDesigns.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bookworm/BookWormGraphicTheme.h"
#include "games/bookworm/ChainSegment.h"
#include "games/bookworm/FollowPathChain.h"
#include "games/bookworm/WormCharacter.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemedDesigns.h"
#include "util/animation/CustomSpriteAnimation.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>

namespace Quillet::Games::Bookworm {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;

// Must stay even: lanes alternate from rightwards, so an even count ends on the left, where
// WormRoute starts its way back up.
constexpr int LANES = 4;
// The turns lie this far beyond the screen's sides, so a tile is out of sight before it turns round and a
// word never shows bent round a turn (the head just peeks out as it turns).
constexpr float TURN_OUTSIDE = 70.0f;
// Measured to the lane's centre line; half a tile is 49, which leaves 17 units between the plate
// and the tiles.
constexpr float TOP_LANE_BELOW_PLATE = 66.0f;
// Also to the centre line, leaving 31 units below the tiles. On a low screen the least lane
// spacing wins and the bottom lane sinks below this height.
constexpr float BOTTOM_LANE_ABOVE_EDGE = 80.0f;
constexpr float TILE_SIZE = 98.0f;
// The ring fills 0.9 of a tile; the rings overlap a little, so the body reads as one.
constexpr float TILE_GAP = TILE_SIZE * 0.87f;
// The picture behind a ring is 200 wide around a ring of 144 (0.9 of the tile's 160).
constexpr float SEGMENT_BACK_SCALE = 200.0f / 144.0f * 0.9f;
// Half the head is 78, more than the 70 of TURN_OUTSIDE, so 8 units of it still show at a turn; a
// tile's half of 49 does not.
constexpr float HEAD_SIZE = 156.0f;
constexpr float TAIL_SIZE = 104.0f;
// Distance between trail dots, measured along the route and not per lane or turn.
constexpr float TRAIL_STEP = 48.0f;
constexpr Vec2 TASK_PLATE_SIZE{1560.0f, 176.0f};
// From the top edge to the plate's top: room for the timer and score, and for the points that rise and
// sink beside the score.
constexpr float TASK_PLATE_TOP = 250.0f;
constexpr int TASK_FONT_SIZE = 44;
constexpr int LETTER_FONT_SIZE = 58;

struct ThemeLook {
    Theme theme;
    Engine::Color tile;
    Engine::Color plate;
};

Engine::Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 0xFF) {
    return Engine::Color::FromBytes(r, g, b, a);
}

// Each worm's rings in its own colour, light enough for dark letters.
const ThemeLook LOOKS[] = {
    {Theme::Underwater, Rgb(0x9C, 0xE6, 0xF2), Rgb(0x08, 0x33, 0x52, 0xD0)},
    {Theme::Jungle, Rgb(0xC6, 0xEE, 0x8E), Rgb(0x24, 0x3E, 0x16, 0xD0)},
    {Theme::Fantasy, Rgb(0xE2, 0xC4, 0xFF), Rgb(0x33, 0x1A, 0x52, 0xD0)},
    {Theme::Space, Rgb(0xB4, 0xF2, 0xDE), Rgb(0x10, 0x16, 0x36, 0xD8)},
};

using Shared::Stretch;


// A style without an art folder, such as the fallback, borrows the Underwater pictures and keeps
// its own colours.
Engine::SpritePtr Sprite(const DesignStyle& style, const std::string& name) {
    const std::string folder = style.artFolder.empty() ? "Underwater" : style.artFolder;
    return Engine::Assets::Main().LoadSprite("Textures/Bookworm/" + folder + "/" + name);
}

// Takes no raycasts, so a picture does not catch touches meant for something else.
Engine::Image* Picture(GameObject& object, Engine::SpritePtr sprite, Engine::Color tint = Engine::Color::WHITE) {
    auto* image = object.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    image->SetSprite(std::move(sprite));
    image->SetColor(tint);
    return image;
}

// Steps per arc whatever its sweep: 22.5 degrees each in a half turn, 11.25 in a quarter corner.
// The chain's start index is worked out from this number too.
constexpr int ARC_STEPS = 8;

// Starts at step 1 because the caller has already added the arc's first point; a second copy would
// make a stretch of zero length. The last step lands on the end angle, which is where the next
// lane begins. Going from a larger to a smaller angle runs clockwise.
void Arc(std::vector<Vec2>& points, Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    for (int i = 1; i <= ARC_STEPS; ++i) {
        const float t = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / ARC_STEPS) *
                        std::numbers::pi_v<float> / 180.0f;
        // Quarter turns land exactly, so the lanes after them lie level.
        const auto exact = [](float v) {
            return std::fabs(v) < 1e-5f ? 0.0f : std::fabs(v) > 1.0f - 1e-5f ? std::copysign(1.0f, v) : v;
        };
        points.push_back(centre + Vec2{exact(std::cos(t)), exact(std::sin(t))} * radius);
    }
}

Engine::PrefabPtr TileTemplate(const DesignStyle& style) {
    return std::make_shared<Engine::Prefab>("WormSegment", [style](GameObject& root) {
        root.transform().SetSizeDelta({TILE_SIZE, TILE_SIZE});
        auto* group = root.AddComponent<Engine::CanvasGroup>();
        GameObject* body = Shared::PlacedObject("Body", root, {0.0f, 0.0f}, {TILE_SIZE, TILE_SIZE});
        // The theme's fin, legs, spike or feet, behind the ring and untinted.
        GameObject* back = Shared::PlacedObject("Back", *body, {0.0f, 0.0f}, Vec2{TILE_SIZE, TILE_SIZE} * SEGMENT_BACK_SCALE);
        Picture(*back, Sprite(style, "Segment_Back"));
        GameObject* ringObject = Shared::StretchedObject("Ring", *body);
        Engine::Image* ring =
            Picture(*ringObject, Engine::Assets::Main().LoadSprite("Textures/Bookworm/Segment"), style.tile);
        GameObject* letter = Shared::StretchedObject("Letter", *body);
        auto* text = letter->AddComponent<Engine::Text>();
        text->SetFontSize(LETTER_FONT_SIZE);
        text->SetBold(true);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        text->SetColor(style.letter);
        auto* segment = root.AddComponent<ChainSegment>();
        segment->image = ring;
        segment->textfield = text;
        segment->canvasGroup = group;
        segment->body = &body->transform();
        segment->defaultColor = style.tile;
        segment->colorPreSelected = style.tilePreSelected;
        segment->colorSelected = style.tileSelected;
        segment->colorTextIdle = style.letter;
        segment->colorTextSelected = style.letter;
    });
}

// Loads four pictures numbered from 0, such as Mouth_0 to Mouth_3. At 0.07 seconds a frame one
// pass takes 0.28 seconds. The image must outlive the animation that writes to it; here both sit
// on the same object.
Brambly::Animation::CustomSpriteAnimation* Frames(GameObject& object, const DesignStyle& style, const std::string& name,
                                                  Engine::Image* image, float timePerFrame) {
    auto* animation = object.AddComponent<Brambly::Animation::CustomSpriteAnimation>();
    for (int frame = 0; frame < 4; ++frame)
        animation->sprites.push_back(Sprite(style, name + "_" + std::to_string(frame)));
    animation->imageComponent = image;
    animation->timePerFrameInSeconds = timePerFrame;
    return animation;
}

Engine::PrefabPtr TailTemplate(const DesignStyle& style) {
    return std::make_shared<Engine::Prefab>("WormTail", [style](GameObject& root) {
        root.transform().SetSizeDelta({TAIL_SIZE, TAIL_SIZE});
        // The tail's root sits on its follower; the picture's wide end reaches under the last ring.
        GameObject* picture = Shared::PlacedObject("Picture", root, {-TAIL_SIZE * 0.25f, 0.0f}, {TAIL_SIZE, TAIL_SIZE});
        Engine::Image* image = Picture(*picture, Sprite(style, "Tail_0"));
        auto* tail = root.AddComponent<WormTailSpriteAnims>();
        tail->spriteAnim = Frames(*picture, style, "Tail", image, 0.08f);
    });
}

GameObject* BuildHead(GameObject& parent, const DesignStyle& style, BookWormHeadDirectionChooser*& chooser) {
    GameObject* head = Shared::PlacedObject("Head", parent, {0.0f, 0.0f}, {HEAD_SIZE, HEAD_SIZE});
    chooser = head->AddComponent<BookWormHeadDirectionChooser>();
    auto face = [&](const char* name, const char* sprite) {
        GameObject* graphic = Shared::StretchedObject(name, *head);
        Picture(*graphic, Sprite(style, sprite));
        return graphic;
    };
    chooser->_headMoveRight = face("HeadRight", "Head_Right");
    chooser->_headMoveLeft = face("HeadLeft", "Head_Left");
    chooser->_headMoveUp = face("HeadUp", "Head_Up");
    chooser->_headMoveDown = face("HeadDown", "Head_Down");
    GameObject* lids = face("EyesClosed", "Lids");
    lids->SetActive(false);
    GameObject* mouth = face("Mouth", "Mouth_0");
    auto* anims = head->AddComponent<WormHeadSpriteAnims>();
    anims->eyeClosedGOs.push_back(lids);
    anims->spriteAnim = Frames(*mouth, style, "Mouth", mouth->GetComponent<Engine::Image>(), 0.07f);
    return head;
}

// Faint dots along the route, so a child sees where the worm will crawl; laid anew with the route.
void LayTrail(GameObject& trail, const std::vector<Vec2>& route) {
    for (int i = trail.transform().childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(&trail.transform().GetChild(i).gameObject());
    Engine::SpritePtr dot = Engine::Assets::Main().LoadSprite("Textures/Bookworm/Segment");
    float travelled = 0.0f;
    float next = 0.0f;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Vec2 a = route[i];
        const Vec2 b = route[(i + 1) % route.size()];
        const float length = Vec2::Distance(a, b);
        if (length <= 0.0f) continue;
        for (; next <= travelled + length; next += TRAIL_STEP) {
            GameObject* d = Shared::PlacedObject("Dot", trail, Vec2::Lerp(a, b, (next - travelled) / length), {22.0f, 22.0f});
            Picture(*d, dot, Engine::Color(1.0f, 1.0f, 1.0f, 0.28f));
        }
        travelled += length;
    }
}

}

// Coordinates have their origin in the middle of the area, with y upwards. For 1920 by 1080, side
// is 1030, top 48 and bottom -460, so the lanes lie 169.3 apart and the turns have a radius of
// 84.7. Each turn's last point is the next lane's first, so a lane adds only its far end.
std::vector<Vec2> WormRoute(Vec2 area) {
    const float side = area.x * 0.5f + TURN_OUTSIDE;
    const float top = area.y * 0.5f - TASK_PLATE_TOP - TASK_PLATE_SIZE.y - TOP_LANE_BELOW_PLATE;
    const float bottom = -area.y * 0.5f + BOTTOM_LANE_ABOVE_EDGE;
    // At least one and a half tiles (147) apart, so that neighbouring lanes do not touch on a low
    // screen. The turns' radius is half of this, which makes a half turn end exactly on the next
    // lane.
    const float spacing = std::max(TILE_SIZE * 1.5f, (top - bottom) / static_cast<float>(LANES - 1));
    const float radius = spacing * 0.5f;
    std::vector<Vec2> points{{-side, top}};
    for (int lane = 0; lane < LANES; ++lane) {
        const float y = top - spacing * static_cast<float>(lane);
        const bool rightwards = lane % 2 == 0;
        points.push_back({rightwards ? side : -side, y});
        if (lane == LANES - 1) break;
        // Rightwards lanes turn down beyond the right side (clockwise), leftwards ones beyond the left.
        if (rightwards)
            Arc(points, {side, y - radius}, radius, 90.0f, -90.0f);
        else
            Arc(points, {-side, y - radius}, radius, 90.0f, 270.0f);
    }
    // The way back up runs just outside the left side, through the turns there, which no one sees; its last
    // corner ends where the route starts.
    const float corner = radius * 0.5f;
    const float lowest = top - spacing * static_cast<float>(LANES - 1);
    Arc(points, {-side, lowest + corner}, corner, 270.0f, 180.0f);
    points.push_back({-side - corner, top - corner});
    Arc(points, {-side, top - corner}, corner, 180.0f, 90.0f);
    // The final corner ends on the very point the route starts with; in a loop that point would
    // count twice.
    points.pop_back();
    return points;
}

DesignStyle StyleFor(const std::string& designId) {
    const std::optional<Shared::ThemedDesign> design = Shared::FindThemedDesign(DESIGN_GAME, designId);
    const ThemeLook* look = design ? Shared::LookFor(LOOKS, design->theme) : nullptr;
    if (!look) return FallbackStyle();
    DesignStyle style;
    style.id = design->id;
    style.artFolder = design->folder;
    style.tile = look->tile;
    style.taskPlate = look->plate;
    return style;
}

DesignStyle FallbackStyle() {
    DesignStyle style;
    style.id = "Bookworm_Fallback";
    return style;
}

void BuildDesign(GameObject& root, const DesignStyle& style) {
    GameObject* trail = Shared::StretchedObject("Trail", root);

    GameObject* plate = Shared::PlacedObject("TaskPlate", root, {0.0f, -TASK_PLATE_TOP - TASK_PLATE_SIZE.y * 0.5f}, TASK_PLATE_SIZE);
    plate->transform().SetAnchorMin({0.5f, 1.0f});
    plate->transform().SetAnchorMax({0.5f, 1.0f});
    auto* plateImage = Picture(*plate, Engine::Assets::Main().LoadSprite("Textures/WordGrid/Band"), style.taskPlate);
    plateImage->SetType(Engine::Image::Type::Sliced);
    GameObject* taskObject = Shared::PlacedObject("Task", *plate, {0.0f, 0.0f}, TASK_PLATE_SIZE - Vec2{80.0f, 20.0f});
    auto* task = taskObject->AddComponent<Engine::Text>();
    task->SetFontSize(TASK_FONT_SIZE);
    task->SetBold(true);
    task->SetSupportRichText(true);
    task->SetAlignment(Engine::TextAnchor::MiddleCenter);
    task->SetLineSpacing(0.8f);
    task->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    task->SetRaycastTarget(false);

    GameObject* wormObject = Shared::StretchedObject("Worm", root);
    GameObject* garbage = Shared::StretchedObject("Garbage", *wormObject);
    GameObject* body = Shared::StretchedObject("Body", *wormObject);
    BookWormHeadDirectionChooser* chooser = nullptr;
    GameObject* head = BuildHead(*wormObject, style, chooser);
    auto* chain = wormObject->AddComponent<FollowPathChain>();
    chain->routeFor = WormRoute;
    // The first worm's head sets out at the start of the third lane (beyond the left side), so its body
    // lies along the two lanes above, on screen from the first moment.
    chain->currentPathPointIndex = 2 * (1 + ARC_STEPS);
    Engine::Ref<GameObject> trailRef = trail;
    chain->routeLaidOut = [trailRef](const std::vector<Vec2>& route) {
        if (trailRef) LayTrail(*trailRef, route);
    };
    chain->pointsClearOf = &plate->transform();
    chain->headGO = head;
    chain->headDirection = chooser;
    chain->bodyParent = &body->transform();
    chain->wormGarbageTransform = &garbage->transform();
    chain->tileTemplate = TileTemplate(style);
    chain->tailTemplate = TailTemplate(style);
    chain->distanceBetweenSegments = TILE_GAP;
    chain->distanceFirstToSecondSegment = HEAD_SIZE * 0.45f + TILE_SIZE * 0.45f;
    chain->distanceLastToTailSegment = TILE_SIZE * 0.6f;

    auto* theme = root.AddComponent<BookWormGraphicTheme>();
    theme->pathChain = chain;
    theme->taskTextfield = task;
}

void RegisterDesigns(Engine::PrefabRegistry& prefabs) {
    Shared::RegisterThemedDesigns(prefabs, DESIGN_GAME, [](GameObject& root, const Shared::ThemedDesign& design) {
        BuildDesign(root, StyleFor(design.id));
    });
}

}
