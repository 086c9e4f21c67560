#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A conversation shown page by page.
class ConversationalPanel : public sw::Component {
public:
    std::vector<sw::Ref<sw::GameObject>> Dials;

    static void registerType(sw::TypeRegistry& registry);

    // Shows page num + 1 alone: -1 shows the first page, 0 the second.
    void ActivePanel(int num);
};

} // namespace sitework
