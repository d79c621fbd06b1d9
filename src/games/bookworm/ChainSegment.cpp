/*
 * Paints a tile for its selection state and runs its letter and scale animations. Colour and fade
 * stay apart, so a tile can be recoloured in each frame while its letter is still fading in.
 */
#include "games/bookworm/ChainSegment.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillet::Games::Bookworm {

std::string ChainSegment::Letter() const { return textfield ? textfield->text() : std::string(); }

void ChainSegment::SetLetter(std::string letter) {
    if (textfield) textfield->SetText(std::move(letter));
}

void ChainSegment::Show(Look look) {
    if (image)
        image->SetColor(look == Look::Selected      ? colorSelected
                        : look == Look::PreSelected ? colorPreSelected
                                                    : defaultColor);
    // The letter keeps its own alpha, which fades it in at the start.
    if (textfield)
        textfield->SetColor(
            (look == Look::Selected ? colorTextSelected : colorTextIdle).WithAlpha(textfield->color().a));
}

void ChainSegment::DisableText() {
    if (textfield) textfield->gameObject().SetActive(false);
}

void ChainSegment::EnableText() {
    if (textfield) textfield->gameObject().SetActive(true);
}

void ChainSegment::HideTextImmediately() {
    if (textfield) textfield->SetColor(textfield->color().WithAlpha(0.0f));
}

// The text object is switched on first, since a letter turned off by DisableText would fade in
// unseen. The fade starts from the present alpha, so a full fade-in needs HideTextImmediately
// before it.
void ChainSegment::ShowTextAnimated() {
    if (!textfield) return;
    EnableText();
    Engine::Tweens::Fade(*textfield, 1.0f, 0.2f);
}

void ChainSegment::ScaleFromZeroToOne() {
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Engine::Tweens::Scale(transform(), 1.0f, 0.6f).SetTarget(*this);
}

}
