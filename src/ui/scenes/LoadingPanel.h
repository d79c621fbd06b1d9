#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"
#include "navigation/Panel.h"

namespace Engine {
class RectTransform;
}

namespace Quillet::UI {

// The loading screen's panel: it fades in while its picture settles from a slight zoom and its caption
// rises into place, and fades out while the picture drifts closer. Needs a canvas group on its object.
class LoadingPanel : public Brambly::Library::Navigation::Panel {
public:
    static constexpr float PICTURE_ZOOM_IN = 1.08f;
    static constexpr float PICTURE_ZOOM_OUT = 1.04f;
    static constexpr float CAPTION_RISE = 60.0f;

    // This function completely overwrites the previous picture.
    void SetPicture(Engine::RectTransform* picture) { _picture = picture; }
    // Its current anchored position is where it rests while the screen is shown.
    void SetCaption(Engine::RectTransform* caption);

protected:
    void KillTweens() override;
    void DoShow(float duration, Brambly::Library::Navigation::NavigationDirection direction) override;
    void DoHide(float duration, Brambly::Library::Navigation::NavigationDirection direction) override;

private:
    void ZoomPicture(float from, float to, float duration);

    Engine::Ref<Engine::RectTransform> _picture;
    Engine::Ref<Engine::RectTransform> _caption;
    Engine::Vec2 _captionRest;
    Engine::Tween _fade;
    Engine::Tween _zoom;
    Engine::Tween _rise;
};

}
