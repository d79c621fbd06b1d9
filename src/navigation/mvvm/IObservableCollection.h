/*
 * Lets listeners follow a collection without knowing its element type. Derived classes alter their
 * contents first and then call Raise, because handlers such as ListView's work out positions from
 * Count and ItemAt as they stand after the change.
 */
#pragma once

#include "engine/core/Event.h"
#include "navigation/mvvm/CollectionChange.h"

#include <cstddef>

namespace Brambly::Library::MVVM {

// A collection that reports each change after making it.
class IObservableCollection {
public:
    virtual ~IObservableCollection() = default;

    virtual std::size_t Count() const = 0;
    virtual CollectionItem ItemAt(std::size_t index) const = 0;

    Engine::Event<const CollectionChange&>& CollectionChanged() { return _collectionChanged; }

protected:
    void Raise(const CollectionChange& change) { _collectionChanged.Invoke(change); }

private:
    Engine::Event<const CollectionChange&> _collectionChanged;
};

}
