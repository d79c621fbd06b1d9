#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Every active root object of the loaded scenes is drawn; a Canvas on a root orders it among the
// others: higher sortingOrder on top, equal orders by scene load order and then sibling order.
class Canvas final : public Component {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    int _sortingOrder = 0;
};

}  // namespace Engine
