#include "engine/ui/RawImage.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

void RawImage::Draw(UiDrawContext& context) {
    // Without a texture the rect is filled with the colour.
    context.DrawQuad(_texture, transform().rect(), _uvRect, color());
}

}  // namespace Engine
