#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "navigation/mvvm/ListViewModel.h"
#include "navigation/mvvm/ViewBase.h"

#include <optional>
#include <typeindex>
#include <vector>

namespace Brambly::Library::MVVM {

// Keeps one item object per view model of its items source under the list parent, in item order:
// rebuilt whole when the source is replaced, changed piece by piece as the source reports changes.
// Elements that are none (or no view model) get no item object; the indices of later changes are mapped
// past them, so the cache stays in step with the source.
class ListView : public ViewBase<ListViewModel> {
public:
    static constexpr const char* REPLACED_VIEW_MODEL =
        "Don't replace the ViewModel on a ListView. Set the ItemsSource property instead.";
    static constexpr const char* MULTIPLE_ADDED = "More than one added item at a time is not yet supported.";
    static constexpr const char* MULTIPLE_REMOVED = "More than one removed item at a time is not yet supported.";
    static constexpr const char* MULTIPLE_MOVED = "More than one moved item at a time is not yet supported.";

    using ViewBase<ListViewModel>::ViewModelUpdated;

    const std::shared_ptr<IObservableCollection>& ItemsSource() const;
    void SetItemsSource(std::shared_ptr<IObservableCollection> itemsSource);
    // Replacing works but is logged as an error: the items source is what changes.
    void SetViewModel(std::shared_ptr<ListViewModel> viewModel) override;

    int GetItemCount() const { return static_cast<int>(_itemCache.size()); }
    std::vector<Engine::GameObject*> GetItems() const;
    auto begin() const { return _itemCache.begin(); }
    auto end() const { return _itemCache.end(); }

    Engine::RectTransform* ListTransform() const { return _listTransform.Get(); }
    // Moves every child of the current list parent (inactive ones too, world placement kept) under the
    // new one, which becomes the list parent.
    void SetListTransform(Engine::RectTransform& newParent);

    // The full rebuild.
    void ViewModelUpdated() override;

    // Instantiated once per item; its root carries the item's view.
    Engine::PrefabPtr itemTemplate;
    // When set, children of the list parent whose view is not of this template's view type are not
    // treated as items (headers, decorations).
    Engine::PrefabPtr filterTemplate;
    // Replaces "Clone" in an item's name by its position among the list parent's children.
    bool renameItems = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCollectionChanged(const CollectionChange& change);
    void Subscribe();
    void Unsubscribe();
    void EnsureListTransform();
    // InvalidCastError for an element that is no view model; MissingComponentError for a template without
    // a view. A negative position appends.
    void AddItem(const CollectionItem& item, int position);
    void RemoveItem(Engine::GameObject& object);
    void RemoveCachedAt(int cacheIndex);
    void MoveCached(int from, int to);
    bool IsListItem(const Engine::GameObject& object);
    // Item objects before the source element at `sourceIndex`.
    int CacheIndexOf(int sourceIndex) const;
    // The same before a moved element returned to `oldIndex`; the source already holds it at `newIndex`.
    int CacheIndexBeforeMove(int oldIndex, int newIndex) const;
    static std::string NotAViewModel(const CollectionItem& item);

    Engine::Ref<Engine::RectTransform> _listTransform;
    std::vector<Engine::Ref<Engine::GameObject>> _itemCache;
    std::shared_ptr<ListViewModel> _subscribedTo;
    Engine::PrefabPtr _probedFilter;
    std::optional<std::type_index> _filterViewType;
};

}
