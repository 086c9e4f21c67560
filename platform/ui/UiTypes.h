#pragma once

namespace sw {

class TypeRegistry;

// Registers the widgets: texts, images, buttons, sliders, canvases and screen rectangles.
void registerUiTypes(TypeRegistry& registry);

} // namespace sw
