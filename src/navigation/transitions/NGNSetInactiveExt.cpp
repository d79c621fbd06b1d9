/*
 * Deactivates the panel's whole game object when a transition runs this action.
 */
#include "navigation/transitions/NGNSetInactiveExt.h"

#include "engine/core/GameObject.h"
#include "navigation/transitions/NGNPanel.h"

namespace Brambly::Library::Navigation {

void NGNSetInactiveExt::Act(NGNPanel& panel) { panel.gameObject().SetActive(false); }

}
