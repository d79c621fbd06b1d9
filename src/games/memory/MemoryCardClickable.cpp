/*
 * Runs one card from the slide-in to its removal. A tap goes through OnClickableClicked to Show
 * and Flip, which swaps the picture while the face is flat and ends in FinishShow, where the
 * controller gets the card. Hide takes the same way back and ends in FinishHide, which unlocks the
 * card again. SetContents has to come before Display, as it lifts the face that Display slides
 * down.
 */
#include "games/memory/MemoryCardClickable.h"

#include "core/AudioCues.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Utf8.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/memory/MemoryController.h"

#include <algorithm>
#include <cmath>

namespace Quillet::Games::Memory {

namespace {

// Almost no width is left at this point, so the change of sprite does not show.
constexpr Engine::Vec3 FLAT{0.01f, 1.1f, 1.0f};
constexpr Engine::Vec3 FLAT_ONE{1.0f, 1.0f, 1.0f};
// How far a found card hops towards its partner, in canvas units.
constexpr float HOP_DISTANCE = 40.0f;
constexpr float GLOW_FADE_TIME = 0.3f;

}

void MemoryCardClickable::Awake() {
    if (_button) _button->onClick.Add(this, &MemoryCardClickable::OnClickableClicked);
}

bool MemoryCardClickable::IsClickable() const { return _button && _button->interactable(); }

void MemoryCardClickable::SetContents(const MemoryCardContents& contents, MemoryController* controller) {
    _contents = contents;
    _controller = controller;
    // Raised out of sight, so that Display() slides it in.
    if (_face) {
        const float screenHeight = transform().root().rect().height;
        _face->transform().SetAnchoredPosition({0.0f, screenHeight});
    }
    if (_image && !contents.imageFilename.empty())
        _image->SetSprite(Engine::Assets::Main().LoadSprite("LoadableAssets/Images/" + contents.imageFilename));
    if (_text) {
        // Long words get a smaller size, so every word fits its card.
        const float width = transform().rect().width;
        // Counts characters, not bytes: in UTF-8 \"Bär\" has four bytes, one of them a
        // continuation, and so three letters.
        const auto letters =
            std::ranges::count_if(contents.text, [](char c) { return !Engine::Utf8::IsContinuation(c); });
        // On a card 300 wide, 10 letters give 435 / 10, cut to 43; 3 letters give 145 and are held
        // at 78, and 20 give 21 and are raised to 24. The floor of one letter keeps an empty text
        // from dividing by zero. std::clamp needs its bounds in order, so a card with text must be
        // at least about 93 wide.
        const int fitting = static_cast<int>(width * 1.45f / static_cast<float>(std::max<std::ptrdiff_t>(letters, 1)));
        _text->SetFontSize(std::clamp(fitting, 24, static_cast<int>(width * 0.26f)));
    }
    // Without animation Hide just sets the back and does not unlock the card; Display does that
    // when the slide-in ends.
    Hide(false);
}

void MemoryCardClickable::SetClickable(bool clickable) {
    if (_button) _button->SetInteractable(clickable);
}

void MemoryCardClickable::Display() {
    if (!_face) return;
    _busy = true;
    Engine::Tweens::MoveAnchoredY(_face->transform(), 0.0f, DISPLAY_TIME).OnComplete([this] {
        _busy = false;
        SetClickable(true);
    });
}

void MemoryCardClickable::Show(bool animated) {
    SetClickable(false);
    if (!animated) {
        ShowContent();
        FinishShow();
        return;
    }
    Flip(0.0f, &MemoryCardClickable::ShowContent, &MemoryCardClickable::FinishShow);
}

void MemoryCardClickable::FinishShow() {
    if (_controller) _controller->PushCard(this);
}

void MemoryCardClickable::Hide(bool animated) {
    if (!animated) {
        HideContent();
        return;
    }
    Flip(FLIP_BACK_DELAY, &MemoryCardClickable::HideContent, &MemoryCardClickable::FinishHide);
}

void MemoryCardClickable::FinishHide() {
    SetClickable(true);
    if (_controller) _controller->SetUnturnedCardsClickable();
}

void MemoryCardClickable::Flip(float delay, void (MemoryCardClickable::*atEdge)(),
                               void (MemoryCardClickable::*done)()) {
    if (!_face) return;
    _busy = true;
    Engine::RectTransform& face = _face->transform();
    Engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .AppendCallback([] {
            if (auto* audio = Engine::AudioManager::Main()) audio->Play("whoosh", 0.5f);
        })
        .Append(Engine::Tweens::Scale(face, FLAT, FLIP_HALF_TIME))
        .AppendCallback([this, atEdge] { (this->*atEdge)(); })
        .Append(Engine::Tweens::Scale(face, FLAT_ONE, FLIP_HALF_TIME))
        .AppendCallback([this, done] {
            // Cleared before `done`, because FinishShow and FinishHide call the controller, which
            // should find this card at rest.
            _busy = false;
            (this->*done)();
        })
        .SetTarget(*this);
}

void MemoryCardClickable::HideContent() {
    _turned = false;
    if (_text) _text->gameObject().SetActive(false);
    if (_image) _image->gameObject().SetActive(false);
    if (_face) _face->SetSprite(_imageBack);
}

void MemoryCardClickable::ShowContent() {
    _turned = true;
    if (_text) {
        _text->SetText(_contents.text);
        _text->gameObject().SetActive(!_contents.text.empty());
    }
    // A filename alone is not enough: without a sprite the image stays off.
    if (_image) _image->gameObject().SetActive(!_contents.imageFilename.empty() && _image->sprite());
    if (_face) _face->SetSprite(_imageFront);
    Engine::AudioManager* audio = Engine::AudioManager::Main();
    if (audio && !_contents.audioFilename.empty()) {
        // Stops speech still running, so that two cards turned shortly after each other do not
        // talk at once.
        audio->StopCategory(AudioCues::SPEECH);
        audio->PlayClip(audio->ResolveClipPath("LoadableAssets/Audios/" + _contents.audioFilename), "Speech");
    }
}

// `speed` is the length of the shrinking in seconds, so a bigger value is slower: 0.3 with a delay
// of 0.5 removes the object after 0.8 seconds. The card is locked for that whole time.
void MemoryCardClickable::DestroyClickable(float speed, float delayBeforeDestroy) {
    SetClickable(false);
    Engine::Tweens::Scale(transform(), 0.0f, speed).SetDelay(delayBeforeDestroy).OnComplete([this] {
        Engine::Object::Destroy(&gameObject());
    });
}

void MemoryCardClickable::OnClickableClicked() {
    // _turned changes halfway through a flip, so _busy is what tells a card in the first half from
    // one lying still.
    if (!IsClickable() || _turned || _busy) return;
    if (auto* audio = Engine::AudioManager::Main()) audio->Play(AudioCues::SWITCH);
    if (_controller) _controller->OnClickableClicked();
    Show(true);
}

void MemoryCardClickable::Celebrate(Engine::Vec3 towardsWorld) {
    const Engine::Vec3 here = transform().position();
    Engine::Vec3 hop =
        transform().parent() ? transform().parent()->InverseTransformVector(towardsWorld - here) : towardsWorld - here;
    const float length = std::sqrt(hop.x * hop.x + hop.y * hop.y);
    // Shortens the way but keeps its direction: (300, 400) has length 500 and becomes (24, 32). A
    // partner nearer than 40 units is reached in full, and a length of 0 never gets to the
    // division.
    if (length > HOP_DISTANCE) hop = hop * (HOP_DISTANCE / length);
    // Taken while the card rests, because the second half of the hop brings it back to exactly
    // this place.
    const Engine::Vec2 start = transform().anchoredPosition();
    _found = true;
    if (_glow) Engine::Tweens::Fade(*_glow, 1.0f, GLOW_FADE_TIME).SetTarget(*this);
    // A hopping card lets taps through to its neighbours, which it may cover for a moment.
    if (_face) _face->SetRaycastTarget(false);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::MoveAnchored(transform(), {start.x + hop.x, start.y + hop.y}, 0.2f))
        .Join(Engine::Tweens::Scale(transform(), 1.1f, 0.2f))
        .Append(Engine::Tweens::MoveAnchored(transform(), start, 0.3f))
        .Join(Engine::Tweens::Scale(transform(), 1.0f, 0.3f))
        .AppendCallback([this] {
            if (_face) _face->SetRaycastTarget(true);
        })
        .SetTarget(*this);
}

}
