/*
 * Draws a touch hand, a glow and a caption band on a canvas of their own above the game. Create
 * builds the object tree and hands the parts to the component. From then on LateUpdate moves and
 * fades the hand from the current input, while SetCaption changes the band whenever its caller has
 * new text. The parts are held as references that are checked before use.
 */
#include "recorder/TutorialOverlay.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillet::Recorder {
namespace {

using Engine::GameObject;

// Above the run's own overlay.
constexpr int OVERLAY_SORTING_ORDER = 200;
// The same proportions as the 160 x 200 picture, 1.1 times as large, so the fingertip fractions
// below hold.
constexpr Engine::Vec2 HAND_SIZE{176.0f, 220.0f};
// The fingertip in the hand picture (160 x 200, fingertip at 62, 8 from the top left).
constexpr Engine::Vec2 FINGERTIP{62.0f / 160.0f, 1.0f - 8.0f / 200.0f};
constexpr float GLOW_SIZE = 140.0f;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float BAND_MIN_HEIGHT = 96.0f;
constexpr float BAND_PADDING = 30.0f;
constexpr float BAND_SIDE_MARGIN = 80.0f;
constexpr float LABEL_SIDE_PADDING = 30.0f;
constexpr int CAPTION_FONT_SIZE = 44;

// Creates a picture anchored to the parent's lower left corner. It starts inactive; LateUpdate
// switches it on.
Engine::Image* Picture(Engine::Assets& assets, GameObject& parent, const char* name, const char* sprite,
                       Engine::Vec2 size, Engine::Vec2 pivot) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchorMin({0.0f, 0.0f});
    object->transform().SetAnchorMax({0.0f, 0.0f});
    // The pivot is the point that SetPosition places and scaling leaves still. For the hand it is
    // (0.3875, 0.96), with y counted from the bottom, so the fingertip stays on the touch even
    // when the pressed hand shrinks.
    object->transform().SetPivot(pivot);
    object->transform().SetSizeDelta(size);
    auto* image = object->AddComponent<Engine::Image>();
    // The overlay lies above the game, so its pictures must let touches through.
    image->SetRaycastTarget(false);
    // Without the sprite the image still exists, so the overlay keeps both of the parts LateUpdate
    // asks for.
    if (Engine::SpritePtr picture = assets.LoadSprite(sprite)) image->SetSprite(std::move(picture));
    object->SetActive(false);
    return image;
}

}  // namespace

TutorialOverlay* TutorialOverlay::Create(Engine::Assets& assets) {
    GameObject* root = GameObject::Create("TutorialOverlay");
    // Keeps the overlay alive when another scene is loaded.
    GameObject::DontDestroyOnLoad(*root);
    root->transform().SetAnchorMin({0.0f, 0.0f});
    root->transform().SetAnchorMax({1.0f, 1.0f});
    root->transform().SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(OVERLAY_SORTING_ORDER);
    auto* overlay = root->AddComponent<TutorialOverlay>();

    GameObject* band = GameObject::Create("Caption", *root);
    band->transform().SetAnchorMin({0.0f, 0.0f});
    band->transform().SetAnchorMax({1.0f, 0.0f});
    band->transform().SetPivot({0.5f, 0.0f});
    // The anchors stretch across the parent's width, so x is a difference: a parent 1920 wide
    // gives a band of 1760. Both y anchors are 0, which makes the height absolute.
    band->transform().SetSizeDelta({-2.0f * BAND_SIDE_MARGIN, BAND_MIN_HEIGHT});
    band->transform().SetAnchoredPosition({0.0f, 12.0f});
    auto* plate = band->AddComponent<Engine::Image>();
    plate->SetRaycastTarget(false);
    if (Engine::SpritePtr panel = assets.LoadSprite("Textures/UI/Panel")) {
        plate->SetSprite(std::move(panel));
        plate->SetType(Engine::Image::Type::Sliced);
    }
    plate->SetColor(Engine::Color{1.0f, 0.98f, 0.93f, 0.94f});
    GameObject* label = GameObject::Create("Label", *band);
    label->transform().SetAnchorMin({0.0f, 0.0f});
    label->transform().SetAnchorMax({1.0f, 1.0f});
    label->transform().SetSizeDelta({-2.0f * LABEL_SIDE_PADDING, 0.0f});
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(CAPTION_FONT_SIZE);
    text->SetBold(true);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(Engine::Color::FromBytes(0x3D, 0x2C, 0x4F));
    text->SetRaycastTarget(false);
    // Hidden until SetCaption brings the first text that is not empty.
    band->SetActive(false);

    overlay->_band = plate;
    overlay->_caption = text;
    // The glow is created before the hand, so the hand is drawn over it.
    overlay->_glow = Picture(assets, *root, "Glow", "Textures/UI/Tutorial_Touch", {GLOW_SIZE, GLOW_SIZE}, {0.5f, 0.5f});
    overlay->_hand = Picture(assets, *root, "Hand", "Textures/UI/Tutorial_Hand", HAND_SIZE, FINGERTIP);
    return overlay;
}

void TutorialOverlay::SetCaption(const std::string& text) {
    if (!_band || !_caption) return;
    _caption->SetText(text);
    // A long instruction wraps; the band grows to hold its lines.
    _caption->CalculateLayoutInputVertical();
    // The height is only right after the layout call above, which in turn needs the new text.
    const float lines = _caption->preferredHeight();
    Engine::RectTransform& band = _band->transform();
    band.SetSizeDelta({band.sizeDelta().x, std::max(BAND_MIN_HEIGHT, lines + BAND_PADDING)});
    _band->gameObject().SetActive(!text.empty());
}

bool TutorialOverlay::handVisible() const { return _hand && _hand->gameObject().activeSelf() && _handAlpha > 0.0f; }

// Runs on the root, which stays active, so switching the hand and glow off does not stop it. An
// input that is not pressed leaves the hand at its last position.
void TutorialOverlay::LateUpdate() {
    if (!_hand || !_glow) return;
    bool pressed = false;
    Engine::Vec2 at;
    // The first touch counts before the mouse; the mouse is asked only when there is no touch.
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        at = touch.position;
        // A touch is still listed in the frame it ends, but already counts as lifted here.
        pressed = touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled;
    } else if (Engine::Input::GetMouseButton(0)) {
        at = Engine::Input::mousePosition();
        pressed = true;
    }
    if (pressed) {
        _handAlpha = 1.0f;
        _hand->transform().SetPosition({at.x, at.y, 0.0f});
        _glow->transform().SetPosition({at.x, at.y, 0.0f});
        _liftedFor = 0.0f;
    } else {
        // Unscaled time lets the fade go on while the game's time scale is slowed or zero.
        _liftedFor += Engine::Time::unscaledDeltaTime();
        // After 0.6 s without a press the alpha falls by the frame time over 0.35: frames of 0.035
        // s take a tenth each, so the hand is gone after about ten. A new press sets it back to
        // full.
        if (_liftedFor > LIFT_HOLD)
            _handAlpha = std::max(0.0f, _handAlpha - Engine::Time::unscaledDeltaTime() / LIFT_FADE);
    }
    const float scale = pressed ? PRESSED_SCALE : 1.0f;
    _hand->transform().SetLocalScale({scale, scale, 1.0f});
    _hand->SetColor(Engine::Color::WHITE.WithAlpha(_handAlpha));
    // The alpha starts at 0, so the hand does not appear before the first press.
    _hand->gameObject().SetActive(_handAlpha > 0.0f);
    _glow->gameObject().SetActive(pressed);
}

}  // namespace Quillet::Recorder
