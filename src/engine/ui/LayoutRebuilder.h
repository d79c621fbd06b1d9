#pragma once

namespace Engine {

class RectTransform;

// The layout pass: sizes children first, then places parents first; the horizontal axis completely
// before the vertical one, so heights (wrapped text) follow the widths just set. The display runs it
// over everything before each frame is drawn.
class LayoutRebuilder {
public:
    // Runs the pass over the subtree now, so code can read the resulting rects at once.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The pass over every active root of the loaded scenes.
    static void RebuildAll();
};

}  // namespace Engine
