/*
 * Connects a carousel and a pager through their events. A tapped dot only asks the carousel to
 * move; the lit dot changes when the carousel reports a new middle card, so the carousel's
 * position decides what the pager shows.
 */
#include "util/carousel/CarouselPagerLink.h"

#include "util/carousel/Pager.h"
#include "util/carousel/ScrollRectGridLoopable.h"

namespace Brambly::OldScripts {

void CarouselPagerLink::Link(ScrollRectGridLoopable& carousel, Pager& pager) {
    // Linking again must not leave handlers on the previous pair.
    Unlink();
    _carousel = &carousel;
    _pager = &pager;
    carousel.CurrentElementChanged.Add(this, &CarouselPagerLink::OnCurrentElementChanged);
    pager.ClickPagerIcon.Add(this, &CarouselPagerLink::OnPagerIconClicked);
    // The count goes first, because SetPage ignores a page outside it.
    pager.SetPageCount(carousel.GetCellCount());
    pager.SetPage(carousel.CurrentIndex());
}

// The cards are rebuilt when the grade changes; the dots follow their count.
void CarouselPagerLink::LateUpdate() {
    if (!_carousel || !_pager) return;
    if (_pager->GetPageCount() == _carousel->GetCellCount()) return;
    _pager->SetPageCount(_carousel->GetCellCount());
    _pager->SetPage(_carousel->CurrentIndex());
}

// The events must not keep calling a destroyed component.
void CarouselPagerLink::OnDestroy() { Unlink(); }

void CarouselPagerLink::Unlink() {
    // Either side may already be gone, so each is tested by itself.
    if (_carousel) _carousel->CurrentElementChanged.Remove(this, &CarouselPagerLink::OnCurrentElementChanged);
    if (_pager) _pager->ClickPagerIcon.Remove(this, &CarouselPagerLink::OnPagerIconClicked);
}

void CarouselPagerLink::OnCurrentElementChanged(int index) {
    if (_pager) _pager->SetPage(index);
}

void CarouselPagerLink::OnPagerIconClicked(int page) {
    if (_carousel) _carousel->MoveAnimatedTo(page);
}

}  // namespace Brambly::OldScripts
