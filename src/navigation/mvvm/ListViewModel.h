#pragma once

#include "engine/core/Event.h"
#include "navigation/mvvm/IObservableCollection.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <memory>

namespace Brambly::Library::MVVM {

// The view model of a list: the collection of item view models it shows. The source's changes are passed
// on unchanged through CollectionChanged.
class ListViewModel : public ViewModelBase {
public:
    static constexpr const char* ITEMS_SOURCE = "ItemsSource";

    ~ListViewModel() override;

    const std::shared_ptr<IObservableCollection>& ItemsSource() const { return _itemsSource; }
    // Stops listening to the old source, tells the views (which rebuild), then listens to the new one.
    void SetItemsSource(std::shared_ptr<IObservableCollection> itemsSource);

    Engine::Event<const CollectionChange&> CollectionChanged;

private:
    void Forward(const CollectionChange& change) { CollectionChanged.Invoke(change); }

    std::shared_ptr<IObservableCollection> _itemsSource;
};

}
