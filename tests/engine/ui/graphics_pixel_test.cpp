/*
 * Draws UI components with the headless renderer and checks single pixels of the result. A test
 * builds objects under the root, calls Frame to step the application and capture the picture, and
 * reads it with At; a later change shows only after another Frame. One canvas unit is one pixel
 * and y runs up, so positions can be read straight off the rectangles passed to MakeRect.
 * Rectangles are half open: one at x 30 with width 20 covers the pixels 30 to 49.
 */
#include "UiTestSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"

using namespace Engine;
using namespace EngineTest;

using GraphicsPixelTest = PixelTest;

TEST_F(GraphicsPixelTest, TintedImageLandsAtItsRectInItsColour) {
    // With black behind, a channel that nothing has drawn to reads 0, which the checks outside the
    // rectangles rely on.
    display->SetClearColor(Color::BLACK);
    Image* plain = MakeRect("plain", root, 30, 40, 20, 10)->AddComponent<Image>();
    plain->SetColor(Color(1.0f, 0.5f, 0.0f));
    // A white sprite takes the tint; a sprite pixel's own colour is multiplied with it.
    Image* sprite = MakeRect("sprite", root, 100, 10, 16, 16)->AddComponent<Image>();
    sprite->SetSprite(WholeSprite(MakeTexture(4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; })));
    sprite->SetColor(Color(0.0f, 1.0f, 1.0f));
    Frame();

    Rgba inside = At(35, 45);
    EXPECT_EQ(inside.r, 255);
    // 0.5 * 255 is 127.5, so the tolerance allows rounding either way.
    EXPECT_NEAR(inside.g, 128, 1);
    EXPECT_EQ(inside.b, 0);
    // Corner pixels are inside, their neighbours outside.
    EXPECT_EQ(At(30, 40).r, 255);
    EXPECT_EQ(At(49, 49).r, 255);
    EXPECT_EQ(At(29, 45).r, 0);
    EXPECT_EQ(At(50, 45).r, 0);
    EXPECT_EQ(At(35, 39).r, 0);
    EXPECT_EQ(At(35, 50).r, 0);

    // White times the tint (0, 1, 1) gives the tint itself. The sprite ends at pixel 115, so 117
    // is outside.
    Rgba tinted = At(108, 18);
    EXPECT_EQ(tinted.r, 0);
    EXPECT_EQ(tinted.g, 255);
    EXPECT_EQ(tinted.b, 255);
    EXPECT_EQ(At(117, 18).g, 0);
}

TEST_F(GraphicsPixelTest, LaterSiblingsDrawOnTop) {
    MakeRect("below", root, 10, 10, 30, 30)->AddComponent<Image>()->SetColor(Color::RED);
    MakeRect("above", root, 20, 20, 30, 30)->AddComponent<Image>()->SetColor(Color::BLUE);
    Frame();
    EXPECT_EQ(At(15, 15).r, 255);
    EXPECT_EQ(At(25, 25).b, 255);
    EXPECT_EQ(At(25, 25).r, 0);
    // Moves the blue image to the front of the child list, so it is drawn first and the red one
    // covers it.
    root->transform().GetChild(1).SetAsFirstSibling();
    Frame();
    EXPECT_EQ(At(25, 25).r, 255);

    // A later root draws over an earlier one, unless the earlier one's canvas sorts higher.
    GameObject* overlay = MakeScreenRoot("overlay");
    MakeRect("cover", overlay, 0, 0, 40, 40)->AddComponent<Image>()->SetColor(Color::GREEN);
    Frame();
    EXPECT_EQ(At(25, 25).g, 255);
    // The overlay has no canvas of its own, so order 1 lifts the whole first root above it. Pixel
    // (5, 5) lies outside both of that root's images and stays green.
    root->AddComponent<Canvas>()->SetSortingOrder(1);
    Frame();
    EXPECT_EQ(At(25, 25).g, 0);
    EXPECT_EQ(At(5, 5).g, 255) << "where the first root draws nothing";
}

TEST_F(GraphicsPixelTest, StateTintMultipliesTheColour) {
    display->SetClearColor(Color::BLACK);
    Image* image = MakeRect("button", root, 10, 10, 20, 20)->AddComponent<Image>();
    image->SetColor(Color(1.0f, 1.0f, 0.0f));
    // Colour and alpha are multiplied separately and then blended: red is 1 * 0.5 at alpha 0.5, so
    // 255 * 0.25 is about 64. Green keeps its full 1 and ends near 128, and blue stays 0 because
    // the image's own blue is 0.
    image->SetStateTint(Color(0.5f, 1.0f, 1.0f, 0.5f));
    Frame();
    Rgba c = At(15, 15);
    EXPECT_NEAR(c.r, 64, 2) << "half red at half alpha over black";
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_EQ(c.b, 0);
}

TEST_F(GraphicsPixelTest, CanvasGroupAlphaMultipliesDownTheSubtree) {
    display->SetClearColor(Color::BLACK);
    GameObject* group = MakeRect("group", root, 0, 0, 160, 90);
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeRect("a", group, 10, 10, 20, 20)->AddComponent<Image>();
    // Offsets add up along the parents: "b" covers x 40 to 60 and "independent" x 70 to 90, which
    // the samples at 50 and 80 hit.
    GameObject* inner = MakeRect("inner", group, 40, 10, 60, 20);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeRect("b", inner, 0, 0, 20, 20)->AddComponent<Image>();
    GameObject* independent = MakeRect("independent", inner, 30, 0, 20, 20);
    // Cuts the chain of factors at this object, so neither the 0.5 of "inner" nor that of "group"
    // reaches its image. The same holds for the zero set further down.
    independent->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    independent->AddComponent<Image>();
    Frame();
    EXPECT_NEAR(At(20, 20).r, 128, 2) << "half of white over black";
    EXPECT_NEAR(At(50, 20).r, 64, 2) << "two halves make a quarter";
    EXPECT_EQ(At(80, 20).r, 255) << "a group that ignores its parents";

    group->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    Frame();
    EXPECT_EQ(At(20, 20).r, 0);
    EXPECT_EQ(At(50, 20).r, 0);
    EXPECT_EQ(At(80, 20).r, 255) << "still shown under an invisible parent";
}

TEST_F(GraphicsPixelTest, RotatedAndScaledChildCoversItsTransformedRect) {
    display->SetClearColor(Color::BLACK);
    // A 20 x 20 square centred at (40, 45), turned by 45 degrees: a diamond reaching 14 units out.
    GameObject* rotated = MakeRect("rotated", root, 30, 35, 20, 20);
    rotated->transform().SetPivot({0.5f, 0.5f});
    // The anchored position places the pivot. With the pivot moved from the corner to the centre,
    // the position has to become the centre too, or the square would end up elsewhere.
    rotated->transform().SetAnchoredPosition({40, 45});
    rotated->transform().SetLocalEulerAngles({0, 0, 45});
    rotated->AddComponent<Image>()->SetColor(Color::GREEN);
    // A 10 x 10 square scaled 3 x 2 about its pivot at (120, 45).
    GameObject* scaled = MakeRect("scaled", root, 0, 0, 10, 10);
    scaled->transform().SetPivot({0.5f, 0.5f});
    scaled->transform().SetAnchoredPosition({120, 45});
    scaled->transform().SetLocalScale({3, 2, 1});
    scaled->AddComponent<Image>()->SetColor(Color::RED);
    Frame();

    EXPECT_EQ(At(40, 45).g, 255);
    EXPECT_EQ(At(52, 45).g, 255) << "a tip of the diamond, outside the unturned square";
    EXPECT_EQ(At(40, 57).g, 255);
    // The diamond holds points whose x and y distances from the centre add up to at most 14.1.
    // Here they are about 8 + 8 = 16, though the point lies inside the unturned square.
    EXPECT_EQ(At(48, 53).g, 0) << "the unturned square's corner is cut off";
    EXPECT_EQ(At(31, 36).g, 0);

    // Scaled to 30 x 20 about (120, 45), the square covers x 105 to 135 and y 35 to 55. The
    // samples sit just inside and just outside these edges.
    EXPECT_EQ(At(106, 45).r, 255);
    EXPECT_EQ(At(133, 45).r, 255);
    EXPECT_EQ(At(120, 54).r, 255);
    EXPECT_EQ(At(103, 45).r, 0);
    EXPECT_EQ(At(120, 56).r, 0);
}

TEST_F(GraphicsPixelTest, MasksClipTheirSubtreeAndNest) {
    display->SetClearColor(Color::BLACK);
    GameObject* outer = MakeRect("outer", root, 20, 20, 40, 40);
    outer->AddComponent<RectMask2D>();
    // Covers (0..100) on both axes, far more than the outer mask's (20..60), so the mask alone
    // decides where red ends.
    MakeRect("big", outer, -20, -20, 100, 100)->AddComponent<Image>()->SetColor(Color::RED);
    GameObject* inner = MakeRect("inner", outer, 30, 30, 40, 40);
    inner->AddComponent<Image>()->SetColor(Color::BLUE);
    // Hides the blue image but keeps its rectangle as the clip area for the children.
    inner->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeRect("deep", inner, -50, -50, 200, 200)->AddComponent<Image>()->SetColor(Color::GREEN);
    Frame();

    EXPECT_EQ(At(25, 25).r, 255);
    EXPECT_EQ(At(15, 25).r, 0) << "outside the outer mask";
    EXPECT_EQ(At(65, 65).r, 0);
    // Inner mask spans (50..90) but the outer one ends at 60: green only in 50..60.
    EXPECT_EQ(At(55, 55).g, 255);
    EXPECT_EQ(At(55, 55).b, 0) << "the hidden mask graphic";
    EXPECT_EQ(At(65, 55).g, 0);
    // Inside the outer mask but short of the inner one, which starts at 50, so the oversized green
    // child must not show here.
    EXPECT_EQ(At(45, 45).g, 0);
}

TEST_F(GraphicsPixelTest, NineSliceCornersKeepTheirSize) {
    display->SetClearColor(Color::BLACK);
    // 12 x 12 picture, 4-pixel border: red corners, green edges, blue middle.
    auto texture = MakeTexture(12, 12, [](int x, int y) {
        bool edgeX = x < 4 || x >= 8;
        bool edgeY = y < 4 || y >= 8;
        if (edgeX && edgeY) return Rgba{255, 0, 0, 255};
        if (edgeX || edgeY) return Rgba{0, 255, 0, 255};
        return Rgba{0, 0, 255, 255};
    });
    auto sprite = WholeSprite(texture, SpriteBorder{4, 4, 4, 4});
    struct Case {
        float x, y, w, h;
    };
    // Two different shapes, so a corner that grew with the panel's width or height would show.
    const Case cases[] = {{10, 10, 60, 30}, {80, 5, 70, 80}};
    for (const Case& c : cases) {
        Image* image = MakeRect("panel", root, c.x, c.y, c.w, c.h)->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);
    }
    Frame();
    for (const Case& c : cases) {
        int x0 = int(c.x), y0 = int(c.y), x1 = int(c.x + c.w) - 1, y1 = int(c.y + c.h) - 1;
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // The first and the last pixel of a 4-pixel corner, counted inwards from each of the
        // panel's corners.
        for (int d : {0, 3}) {
            EXPECT_EQ(At(x0 + d, y0 + d).r, 255);
            EXPECT_EQ(At(x1 - d, y1 - d).r, 255);
            EXPECT_EQ(At(x0 + d, y1 - d).r, 255);
            EXPECT_EQ(At(x1 - d, y0 + d).r, 255);
        }
        // Five pixels in is past the border, so the edge colour must show. A picture stretched as
        // a whole to 60 x 30 would have corners of 20 x 10 and still be red here.
        EXPECT_EQ(At(x0 + 5, y0 + 1).g, 255) << "bottom edge right after the corner";
        EXPECT_EQ(At(x0 + 1, y0 + 5).g, 255) << "left edge right above the corner";
        EXPECT_EQ(At((x0 + x1) / 2, y1 - 1).g, 255);
        EXPECT_EQ(At((x0 + x1) / 2, (y0 + y1) / 2).b, 255);
    }
}

TEST_F(GraphicsPixelTest, PreserveAspectAndRawImageUvRect) {
    display->SetClearColor(Color::BLACK);
    // A 2:1 picture in a square keeps its shape, centred on the pivot: 40 x 20 around (30, 30).
    GameObject* wide = MakeRect("wide", root, 0, 0, 40, 40);
    wide->transform().SetPivot({0.5f, 0.5f});
    // The square covers (10..50) on both axes; the fitted picture takes the full width but only y
    // 20 to 40.
    wide->transform().SetAnchoredPosition({30, 30});
    Image* image = wide->AddComponent<Image>();
    image->SetSprite(WholeSprite(MakeTexture(8, 4, [](int, int) { return Rgba{255, 255, 255, 255}; })));
    image->SetPreserveAspect(true);
    // The right half of a left-red, right-blue picture.
    RawImage* raw = MakeRect("raw", root, 100, 10, 20, 20)->AddComponent<RawImage>();
    raw->SetTexture(MakeTexture(8, 8, [](int x, int) { return x < 4 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; }));
    // The rectangle is given in fractions of the texture: x from 0.5 to 1 picks columns 4 to 7,
    // the blue ones.
    raw->SetUvRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    // A bar filled to a quarter from the left.
    Image* bar = MakeRect("bar", root, 60, 70, 80, 10)->AddComponent<Image>();
    bar->SetSprite(WholeSprite(MakeTexture(8, 2, [](int, int) { return Rgba{0, 255, 0, 255}; })));
    bar->SetType(Image::Type::Filled);
    // A quarter of 80 units is 20, so the fill ends at x 80, between the samples at 79 and 81.
    bar->SetFillAmount(0.25f);
    // A disabled graphic and one on an inactive object draw nothing.
    Image* off = MakeRect("off", root, 130, 40, 10, 10)->AddComponent<Image>();
    off->SetEnabled(false);
    GameObject* hidden = MakeRect("hidden", root, 145, 40, 10, 10);
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    Frame();
    EXPECT_EQ(At(65, 75).g, 255);
    EXPECT_EQ(At(79, 75).g, 255);
    EXPECT_EQ(At(81, 75).g, 0);
    EXPECT_EQ(At(135, 45).r, 0);
    EXPECT_EQ(At(150, 45).r, 0);
    EXPECT_EQ(At(30, 30).r, 255);
    EXPECT_EQ(At(12, 21).r, 255);
    EXPECT_EQ(At(30, 18).r, 0) << "above and below the fitted picture stays empty";
    EXPECT_EQ(At(30, 41).r, 0);
    EXPECT_EQ(At(102, 20).b, 255);
    EXPECT_EQ(At(102, 20).r, 0);
}

TEST_F(GraphicsPixelTest, LineRendererDrawsABandThroughItsPoints) {
    display->SetClearColor(Color::BLACK);
    LineRenderer* line = MakeRect("rope", root, 0, 0, 10, 10)->AddComponent<LineRenderer>();
    // The object sits at the origin with its pivot in the corner, so the points equal canvas
    // positions. They reach far beyond its 10 x 10 rectangle, which does not limit the drawing.
    line->SetPositions({{10, 20, 0}, {80, 20, 0}, {80, 80, 0}});
    line->SetStartWidth(6);
    line->SetEndWidth(6);
    line->SetColor(Color::YELLOW);
    Frame();
    // A width of 6 puts 3 units on either side of the line, so the first segment covers y 17 to
    // 23.
    EXPECT_GT(At(40, 20).r, 200);
    EXPECT_GT(At(40, 22).r, 200);
    EXPECT_EQ(At(40, 25).r, 0) << "beyond half the width";
    EXPECT_GT(At(80, 50).r, 200) << "the second segment";
    EXPECT_EQ(At(50, 50).r, 0) << "no fill between the segments";
    EXPECT_FALSE(line->raycastTarget());
    // The hit test follows the band, not the rectangle: (40, 21) is outside the 10 x 10 rectangle
    // but 1 unit from the line. It answers even though the line is no raycast target unless set to
    // be one.
    EXPECT_TRUE(line->HitTest({40, 21}));
    EXPECT_FALSE(line->HitTest({40, 30}));
}
