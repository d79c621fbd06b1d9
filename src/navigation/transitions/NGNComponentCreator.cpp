/*
 * Maps each record's type to a concrete tween or extension object, which receives the record in
 * its constructor. Tweens go into one flat list, extensions into lists grouped by trigger. The
 * pieces are held by shared_ptr, so copies of a list share the same objects.
 */
#include "navigation/transitions/NGNComponentCreator.h"

#include "navigation/transitions/NGNAlphaFadeTween.h"
#include "navigation/transitions/NGNScaleTween.h"
#include "navigation/transitions/NGNSetInactiveExt.h"
#include "navigation/transitions/NGNSetSiblingIndexExt.h"
#include "navigation/transitions/NGNSlideToSideTween.h"

namespace Brambly::Library::Navigation {

TransitionTweens NGNComponentCreator::CreateTweeningObjects(const std::vector<TweenParameters>& parameters) {
    TransitionTweens tweens;
    for (const TweenParameters& record : parameters) {
        switch (record.type) {
            case TweenType::AlphaFade:
                tweens.push_back(std::make_shared<NGNAlphaFadeTween>(record));
                break;
            case TweenType::SlideToSide:
                tweens.push_back(std::make_shared<NGNSlideToSideTween>(record));
                break;
            case TweenType::Scale:
                tweens.push_back(std::make_shared<NGNScaleTween>(record));
                break;
            case TweenType::None:
                break;
        }
    }
    return tweens;
}

TransitionExtensions NGNComponentCreator::CreateExtensionObjects(const std::vector<ExtensionParameters>& parameters) {
    TransitionExtensions extensions;
    for (const ExtensionParameters& record : parameters) {
        // The lookup creates a missing list, even for a None record. For example, a None record
        // for BeforeShow and a DisableAfterHide record for AfterHide give an empty BeforeShow list
        // and an AfterHide list with one action.
        auto& actions = extensions[record.trigger];
        switch (record.type) {
            case ExtensionType::DisableAfterHide:
                actions.push_back(std::make_shared<NGNSetInactiveExt>(record));
                break;
            case ExtensionType::SetSiblingIndex:
                actions.push_back(std::make_shared<NGNSetSiblingIndexExt>(record));
                break;
            case ExtensionType::None:
                break;
        }
    }
    return extensions;
}

}
