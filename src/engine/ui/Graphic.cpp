/*
 * Tests a point against the graphic's own transform through UiTree.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiTree.h"

namespace Engine {

bool Graphic::HitTest(Vec2 worldPoint) const { return UiTree::Contains(transform(), worldPoint); }

}  // namespace Engine
