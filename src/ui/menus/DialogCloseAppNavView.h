/*
 * Declares the dialog that confirms leaving the app. Construct hands in the audio manager and the
 * store, ShowDialog opens the dialog, and it ends in either OnCloseApp or OnCancel, which the back
 * button also uses.
 */
#pragma once

#include "core/DialogViews.h"
#include "engine/audio/AudioHandle.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

namespace Engine {
class AudioManager;
class KeyValueStore;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::UI {

// "Möchtest du wirklich aufhören?": ends the app after saving the store, or closes again.
class DialogCloseAppNavView
    : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
      public Services::ICloseAppDialogView {
public:
    void Construct(Engine::AudioManager& audio, Engine::KeyValueStore& store);

    Engine::Ref<Brambly::Library::Navigation::Panel> panel;

    void ShowDialog() override;
    void OnCloseApp();
    void OnCancel();
    void OnBackPressed() override { OnCancel(); }

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override {}

private:
    // Borrowed pointers, null until Construct has run.
    Engine::AudioManager* _audio = nullptr;
    Engine::KeyValueStore* _store = nullptr;
    // Set by ShowDialog and stopped by OnCancel.
    Engine::AudioHandle _prompt;
};

}
