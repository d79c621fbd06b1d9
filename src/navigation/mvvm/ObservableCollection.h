/*
 * Wraps a vector so that each change to it is followed by a change record with the affected
 * elements and their indices. A mutator edits the vector first and raises afterwards, so a handler
 * that reads the collection finds the new state, while removed elements travel in the record.
 * Elements reach handlers in type-erased form through ToItem; an index that does not apply is -1.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "navigation/mvvm/IObservableCollection.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Brambly::Library::MVVM {

namespace detail {

// Lets ToItem tell shared_ptr elements from plain values at compile time; Element exists only in
// the matching specialization.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};

}

// An ordered list that reports every change. Elements are usually view models held by shared_ptr; other
// element types are allowed and are reported as what they are.
template <class T>
class ObservableCollection final : public IObservableCollection {
public:
    ObservableCollection() = default;
    explicit ObservableCollection(std::vector<T> items) : _items(std::move(items)) {}

    std::size_t Count() const override { return _items.size(); }
    const T& operator[](std::size_t index) const { return _items.at(index); }
    CollectionItem ItemAt(std::size_t index) const override { return ToItem(_items.at(index)); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T item) { Insert(_items.size(), std::move(item)); }
    // An index equal to the size appends, which is how Add uses it. Inserting x at 1 into [a, b]
    // gives [a, x, b] and reports new index 1, old index -1.
    void Insert(std::size_t index, T item) {
        if (index > _items.size()) throw std::out_of_range("ObservableCollection::Insert");
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), item);
        Raise({CollectionChangeAction::Add, {ToItem(item)}, static_cast<int>(index), {}, -1});
    }
    // Several elements at the end, reported as one change.
    void AddRange(std::vector<T> items) {
        const int start = static_cast<int>(_items.size());
        std::vector<CollectionItem> added;
        for (auto& item : items) {
            // Converted before the move below, which would leave a shared_ptr element null.
            added.push_back(ToItem(item));
            _items.push_back(std::move(item));
        }
        Raise({CollectionChangeAction::Add, std::move(added), start, {}, -1});
    }
    void RemoveAt(std::size_t index) {
        // Copied because the erase destroys the element that the record still has to name; at()
        // throws before anything has changed.
        const T old = _items.at(index);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        Raise({CollectionChangeAction::Remove, {}, -1, {ToItem(old)}, static_cast<int>(index)});
    }
    void Set(std::size_t index, T item) {
        const T old = std::exchange(_items.at(index), item);
        Raise({CollectionChangeAction::Replace,
               {ToItem(item)},
               static_cast<int>(index),
               {ToItem(old)},
               static_cast<int>(index)});
    }
    // The new index counts in the list without the moved element: Move(0, 2) on [a, b, c] first
    // leaves [b, c], then gives [b, c, a]. Equal indices are reported as a move too.
    void Move(std::size_t oldIndex, std::size_t newIndex) {
        if (oldIndex >= _items.size() || newIndex >= _items.size())
            throw std::out_of_range("ObservableCollection::Move");
        T item = _items[oldIndex];
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
        const CollectionItem moved = ToItem(item);
        Raise({CollectionChangeAction::Move, {moved}, static_cast<int>(newIndex), {moved}, static_cast<int>(oldIndex)});
    }
    void Clear() {
        _items.clear();
        Raise({CollectionChangeAction::Reset, {}, -1, {}, -1});
    }

private:
    static CollectionItem ToItem(const T& value) {
        CollectionItem item;
        if constexpr (detail::IsSharedPtr<T>::value) {
            using Element = typename detail::IsSharedPtr<T>::Element;
            // A null pointer is reported as a default-constructed item, before the typeid below
            // would dereference it.
            if (!value) return item;
            item.object = value;
            if constexpr (std::is_polymorphic_v<Element>) {
                // Yields null for an element that is no view model, whose object and type name are
                // still filled in. The const cast is needed because a dynamic cast cannot drop
                // const.
                item.viewModel = std::dynamic_pointer_cast<ViewModelBase>(
                    std::const_pointer_cast<std::remove_const_t<Element>>(value));
                item.typeName = Engine::TypeName(typeid(*value));
            } else
                item.typeName = Engine::TypeName<Element>();
        } else {
            // A heap copy, so the item stays valid when the vector reallocates or drops the
            // element.
            item.object = std::make_shared<const T>(value);
            item.typeName = Engine::TypeName<T>();
        }
        return item;
    }

    std::vector<T> _items;
};

}
