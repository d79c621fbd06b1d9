/*
 * Shows a row of dots with one lit, reusing child objects as the count changes. SetPageCount
 * prepares the dots and binds each to its page, SetPage moves the highlight, and a tapped icon
 * raises the pager's ClickPagerIcon without changing the page itself.
 */
#include "util/carousel/Pager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Brambly::OldScripts {

void PagerIcon::Bind(Pager& pager, int page) {
    _pager = &pager;
    _page = page;
}

void PagerIcon::OnPointerClick(Engine::PointerEventData&) {
    if (_pager) _pager->ClickPagerIcon.Invoke(_page);
}

void Pager::Start() { SetPageCount(startPageCount); }

PagerIcon* Pager::Icon(int index) const {
    return index >= 0 && index < transform().childCount()
               ? transform().GetChild(index).gameObject().GetComponent<PagerIcon>()
               : nullptr;
}

// Paints the dots in the row idle, so the caller follows with SetPage to light one.
void Pager::SetPageCount(int count) {
    _pageCount = count < 0 ? 0 : count;
    // With 5 children and a count of 3, children 4 and 3 are switched off.
    for (int i = transform().childCount() - 1; i >= _pageCount; --i)
        transform().GetChild(i).gameObject().SetActive(false);
    for (int i = 0; i < _pageCount; ++i) {
        if (i >= transform().childCount()) {
            if (!iconTemplate) break;
            iconTemplate->Instantiate(transform());
        }
        Engine::RectTransform& child = transform().GetChild(i);
        child.SetLocalScale({1.0f, 1.0f, 1.0f});
        child.gameObject().SetActive(true);
        if (PagerIcon* icon = Icon(i)) icon->Bind(*this, i);
        Paint(i, false);
    }
    // A page beyond the shortened row is forgotten, so SetPage does not repaint a hidden dot.
    if (_currentPage >= _pageCount) _currentPage = -1;
}

void Pager::SetPage(int index) {
    if (index < 0 || index >= _pageCount) return;
    // The old dot is cleared first, so choosing the same page again leaves it lit.
    if (_currentPage >= 0) Paint(_currentPage, false);
    Paint(index, true);
    _currentPage = index;
}

void Pager::Paint(int index, bool selected) {
    PagerIcon* icon = Icon(index);
    Engine::Image* image = icon ? icon->selector.Get() : nullptr;
    if (!image) return;
    image->SetColor(selected ? selectedColor : idleColor);
    const Engine::SpritePtr& sprite = selected ? selectedSprite : idleSprite;
    // Without a sprite for this state the dot keeps its picture and changes colour only.
    if (sprite) image->SetSprite(sprite);
}

}  // namespace Brambly::OldScripts
