#pragma once

#include "frontend/CameraView.h"
#include "platform/Layers.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace sw {

// Which layers a view draws, looked up by name once per layer number.
class LayerFilter {
public:
    LayerFilter(const CameraView& view, const LayerTable& layers)
        : view_(view)
        , layers_(layers)
        , everyLayer_(!view.camera || view.camera->cullingMask().empty()) {}

    bool draws(int layer) {
        if (everyLayer_) {
            return true;
        }
        const auto at = static_cast<std::size_t>(std::max(layer, 0));
        if (at >= drawn_.size()) {
            drawn_.resize(at + 1, -1);
        }
        if (drawn_[at] < 0) {
            drawn_[at] = view_.drawsLayer(layers_.name(layer)) ? 1 : 0;
        }
        return drawn_[at] == 1;
    }

private:
    const CameraView& view_;
    const LayerTable& layers_;
    bool everyLayer_;
    std::vector<int> drawn_; // by layer number: -1 not looked up yet, else whether the view draws it
};

} // namespace sw
