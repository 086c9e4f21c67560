#pragma once

#include "menus/RecordCodec.h"

#include <tuple>

namespace sitework {

// A garage vehicle's ratings as the garage shows them, each on a 0..100 scale.
struct VehicleSpecification {
    float Acceleration = 0.0f;
    float Handling = 0.0f;
    float Power = 0.0f;

    static constexpr const char* recordKind = "VehicleSpecification record";
    static auto recordFields() {
        return std::tuple{std::pair{"Acceleration", &VehicleSpecification::Acceleration},
                          std::pair{"Handling", &VehicleSpecification::Handling},
                          std::pair{"Power", &VehicleSpecification::Power}};
    }
};

} // namespace sitework

template <>
struct sw::FieldCodec<sitework::VehicleSpecification>
    : sitework::RecordCodec<sitework::VehicleSpecification> {};
