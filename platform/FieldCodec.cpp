#include "platform/FieldCodec.h"

namespace sw {

nlohmann::json referenceText(const GameObject* object) {
    if (!object) {
        return nullptr;
    }
    return object->isTemplate() ? "$" + object->path() : object->path();
}

} // namespace sw
