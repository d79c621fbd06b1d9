#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places children in a row or a column with spacing. With control of the child size it sizes them
// between their minimum and preferred sizes, and hands surplus space to the flexible ones; force
// expand counts every child as flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool childControlWidth() const { return _control[0]; }
    void SetChildControlWidth(bool control) { _control[0] = control; }
    bool childControlHeight() const { return _control[1]; }
    void SetChildControlHeight(bool control) { _control[1] = control; }
    bool childForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { _forceExpand[0] = expand; }
    bool childForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { _forceExpand[1] = expand; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _control[2] = {false, false};
    bool _forceExpand[2] = {true, true};
};

}  // namespace Engine
