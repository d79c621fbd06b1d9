/*
 * Listens to whichever items source is set and relays its changes, taking the handler off a source
 * that is replaced or outlived.
 */
#include "navigation/mvvm/ListViewModel.h"

namespace Brambly::Library::MVVM {

ListViewModel::~ListViewModel() {
    if (_itemsSource) _itemsSource->CollectionChanged().Remove(this, &ListViewModel::Forward);
}

void ListViewModel::SetItemsSource(std::shared_ptr<IObservableCollection> itemsSource) {
    if (_itemsSource) _itemsSource->CollectionChanged().Remove(this, &ListViewModel::Forward);
    SetProperty(_itemsSource, std::move(itemsSource), ITEMS_SOURCE);
    if (_itemsSource) {
        // A view redrawn by SetProperty may itself have set a source; removing first keeps a
        // single registration.
        _itemsSource->CollectionChanged().Remove(this, &ListViewModel::Forward);
        _itemsSource->CollectionChanged().Add(this, &ListViewModel::Forward);
    }
}

}
