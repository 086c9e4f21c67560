#pragma once

#include "platform/Ref.h"

namespace sw {
class GameObject;
} // namespace sw

namespace sitework {

// The panels, dialogs and cameras a machine shows and hides.
struct MachinePanels {
    // Shows or hides a designer-set panel, dialog or camera that may be left unset.
    static void setShown(const sw::Ref<sw::GameObject>& object, bool shown);
};

} // namespace sitework
