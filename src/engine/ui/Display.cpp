/*
 * Runs the UI frame: fits the root rect to the output size, rebuilds the layout, then walks the
 * object tree depth first and hands visible graphics to the renderer. A callback registered for
 * the render phase drives this. Group state and clip rectangles travel down the recursion as
 * arguments, so what one branch changes does not reach its siblings. Coordinate conversions ask
 * the renderer for its output size on each call and follow a resize at once, while the root rect
 * follows at the next render.
 */
#include "engine/ui/Display.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

constexpr const char* SYSTEM_KEY = "engine.display";
Display* current = nullptr;

class FrameDrawer {
public:
    // The matrix is the same mapping as CanvasToScreen: at scale 0.5 on a screen 540 pixels high,
    // canvas (100, 100) lands on pixel (50, 490).
    FrameDrawer(Renderer& renderer, const Display& display, PixelSize screen)
        : _renderer(renderer),
          _display(display),
          _context(renderer,
                   Affine2D{display.ScaleFactor(), 0.0f, 0.0f, -display.ScaleFactor(), 0.0f, float(screen.height)}) {}

    // An object's own graphics are drawn before its children, which is what puts children on top.
    // An inactive object ends the walk for its whole subtree.
    void Draw(GameObject& object, UiTree::GroupState above, const std::optional<PixelRect>& clip) {
        if (!object.activeSelf()) return;
        UiTree::GroupState state = UiTree::Enter(object, above);
        // Under a fully transparent group only children of a group that ignores its parents can show.
        if (state.alpha > 0.0f && !UiTree::HidesOwnGraphic(object)) {
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->isActiveAndEnabled()) continue;
                // The clip is set just before a graphic draws, so objects with nothing to show
                // cause no clip change.
                ApplyClip(clip);
                Color multiplier = graphic->stateTint();
                multiplier.a *= state.alpha;
                _context.BeginGraphic(object.transform(), multiplier);
                graphic->Draw(_context);
            }
        }
        std::optional<PixelRect> childClip = clip;
        // The object's own graphics were drawn with the inherited clip; only its children get the
        // intersection with its rect.
        if (UiTree::ClipsChildren(object)) {
            PixelRect own = _display.CanvasRectToScreen(WorldBounds(object.transform()));
            childClip = clip ? clip->Intersect(own) : own;
        }
        RectTransform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i) Draw(transform.GetChild(i).gameObject(), state, childClip);
    }

private:
    // Takes the extremes of all four corners because rotation or mirroring can put any corner at
    // any side.
    static Rect WorldBounds(const RectTransform& transform) {
        auto corners = transform.GetWorldCorners();
        float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
        for (const Vec3& c : corners) {
            xMin = std::min(xMin, c.x);
            xMax = std::max(xMax, c.x);
            yMin = std::min(yMin, c.y);
            yMax = std::max(yMax, c.y);
        }
        return Rect::MinMax(xMin, yMin, xMax, yMax);
    }

    void ApplyClip(const std::optional<PixelRect>& clip) {
        // Skips repeated clips. Render clears the renderer's clip at the end of a frame, so the
        // next drawer can start with an empty _appliedClip that matches it.
        if (clip == _appliedClip) return;
        _renderer.SetClip(clip);
        _appliedClip = clip;
    }

    Renderer& _renderer;
    const Display& _display;
    UiDrawContext _context;
    std::optional<PixelRect> _appliedClip;
};

}  // namespace

Display::Display(Application& application, Renderer& renderer) : _application(application), _renderer(renderer) {
    assert(current == nullptr && "one display at a time");
    current = this;
    _render = _application.AddSystem(FramePhase::Render, SYSTEM_KEY, [this] { Render(); });
    // Sizes the root right away, so it already has canvas dimensions before the first render
    // phase.
    ApplyScreenSize();
}

Display::~Display() {
    // With asserts compiled out a later display replaces the pointer; the check keeps the earlier
    // one from clearing it.
    if (current == this) current = nullptr;
}

Display* Display::Current() { return current; }

float Display::ScreenDotsPerInch() {
    // SDL can only report a DPI once its video subsystem is initialised.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0.0f;
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal > 0.0f ? diagonal : 0.0f;
}

float Display::ScaleFactor() const { return _scaler.ScaleFactor(_renderer.OutputSize()); }

Vec2 Display::ScreenToCanvas(Vec2 screenPoint) const {
    return _scaler.ScreenToCanvas(screenPoint, _renderer.OutputSize());
}

Vec2 Display::CanvasToScreen(Vec2 worldPoint) const {
    return _scaler.CanvasToScreen(worldPoint, _renderer.OutputSize());
}

// Rounds the edges and derives the size from them, so neighbouring rects share an edge without gap
// or overlap. At scale 0.5, x ranges 0..101 and 101..202 meet at pixel 51 and become 51 and 50
// pixels wide.
PixelRect Display::CanvasRectToScreen(const Rect& worldRect) const {
    PixelSize screen = _renderer.OutputSize();
    Vec2 topLeft = CanvasToScreen({worldRect.xMin(), worldRect.yMax()});
    Vec2 bottomRight = CanvasToScreen({worldRect.xMax(), worldRect.yMin()});
    int left = int(std::lround(topLeft.x));
    int top = int(std::lround(topLeft.y));
    PixelRect rect{left, top, int(std::lround(bottomRight.x)) - left, int(std::lround(bottomRight.y)) - top};
    return rect.Intersect(PixelRect{0, 0, screen.width, screen.height});
}

void Display::ApplyScreenSize() {
    Vec2 size = _scaler.CanvasSize(_renderer.OutputSize());
    Rect root = _application.rootRect();
    if (root.width != size.x || root.height != size.y) _application.SetRootSize(size);
}

// The order matters: layout measures from the root rect, and drawing reads the rects that layout
// has set.
void Display::Render() {
    ApplyScreenSize();
    LayoutRebuilder::RebuildAll();
    PixelSize screen = _renderer.OutputSize();
    _renderer.BeginFrame(ChannelToByte(_clearColor.r), ChannelToByte(_clearColor.g), ChannelToByte(_clearColor.b));
    FrameDrawer drawer(_renderer, *this, screen);
    for (GameObject* root : UiTree::OrderedRoots()) drawer.Draw(*root, UiTree::GroupState{}, std::nullopt);
    _renderer.SetClip(std::nullopt);
    _renderer.EndFrame();
}

bool Display::SaveScreenshot(const std::string& pngPath, const std::optional<Rect>& worldRect) {
    if (!worldRect) return _renderer.SaveScreenshot(pngPath);
    return _renderer.SaveScreenshot(pngPath, CanvasRectToScreen(*worldRect));
}

std::shared_ptr<Texture> Display::ReadPixels(const Rect& worldRect) {
    return _renderer.ReadPixels(CanvasRectToScreen(worldRect));
}

}  // namespace Engine
