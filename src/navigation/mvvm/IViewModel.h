#pragma once

#include <string>

namespace Brambly::Library::MVVM {

class IView;

// Presentation state that tells its attached views, by property name, when something changed.
class IViewModel {
public:
    virtual ~IViewModel() = default;

    virtual void AttachView(IView& view) = 0;
    virtual void DetachView(IView& view) = 0;
    virtual void NotifyViews(const std::string& propertyName) = 0;
};

}
