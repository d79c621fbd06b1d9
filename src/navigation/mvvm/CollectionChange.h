#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brambly::Library::MVVM {

class ViewModelBase;

enum class CollectionChangeAction : std::int32_t {
    Add = 0,
    Remove = 1,
    Replace = 2,
    Move = 3,
    Reset = 4,
};

// One element of an observable collection, seen without its static type.
struct CollectionItem {
    // Empty for an element that is none.
    std::shared_ptr<const void> object;
    // Set when the element is a view model.
    std::shared_ptr<ViewModelBase> viewModel;
    // The element's run-time type, for messages.
    std::string typeName;

    bool IsNone() const { return object == nullptr; }
};

// What changed: the new items from their starting index, the old items from theirs (-1 when none).
struct CollectionChange {
    CollectionChangeAction action = CollectionChangeAction::Reset;
    std::vector<CollectionItem> newItems;
    int newStartingIndex = -1;
    std::vector<CollectionItem> oldItems;
    int oldStartingIndex = -1;
};

}
