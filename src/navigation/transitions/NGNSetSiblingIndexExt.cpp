#include "navigation/transitions/NGNSetSiblingIndexExt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "navigation/transitions/NGNPanel.h"

namespace Brambly::Library::Navigation {

void NGNSetSiblingIndexExt::Act(NGNPanel& panel) {
    Engine::RectTransform& transform = panel.transform();
    const int siblings =
        transform.parent() != nullptr ? transform.parent()->childCount() : panel.gameObject().scene().rootCount();
    const int index = Parameters().index;
    // A negative place is refused as well: clamping it would silently move the panel to the back.
    if (index < 0 || index >= siblings) {
        Engine::Log::Error(INDEX_OUT_OF_RANGE);
        return;
    }
    transform.SetSiblingIndex(index);
}

}
