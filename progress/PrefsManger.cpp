/*
 * Stores and reads one integer status for each of fourteen vehicle kinds, each under its own key
 * in the settings store the caller passes in. A kind has a named setter and a named getter that
 * share its key, and SetVehicleStatus chooses the setter from a table by index. The class holds no
 * state of its own, so the store is the one place where a status lives. Values go to the store as
 * given, and registerType makes the same functions callable by name.
 */
#include "progress/PrefsManger.h"

#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"

#include <array>

namespace sitework {

void PrefsManger::SetVehicleStatus(sw::SettingsStore& settings, int currentVehicle, int value) {
    // The position in this table is the vehicle index, so the order carries meaning: swapping two
    // entries would write one kind's status under another kind's key. Keys count from 1 and the
    // index from 0, so index 0 calls SetCraneProStatus and writes Vehicle1Pro, while index 13
    // calls SetBladeBlowerProStatus and writes Vehicle14Pro. The size is spelled out as 14; if an
    // entry were dropped without lowering it, the code would still compile with a null pointer in
    // the last slot.
    static constexpr std::array<void (*)(sw::SettingsStore&, int), 14> setters = {
        &SetCraneProStatus,         &SetBlowerTrucckStatus,        &SetDumpTruckGandaProStatus,
        &SetRollerProStatus,        &SetConcreateMachineProStatus, &SetSandThrowerProStatus,
        &SetDemolishCraneProStatus, &SetNoseCraneProStatus,        &SetCutterProStatus,
        &SetWaterTankerProStatus,   &SetHukCraneProStatus,         &SetPourCraneProStatus,
        &SetDrillMachineProStatus,  &SetBladeBlowerProStatus,
    };
    // The size is cast to int to keep the comparison signed. This test has to come before the cast
    // to size_t below, which would turn -1 into a huge index; -1 and 14 both return here with the
    // store untouched.
    if (currentVehicle < 0 || currentVehicle >= static_cast<int>(setters.size())) {
        return;
    }
    setters[static_cast<std::size_t>(currentVehicle)](settings, value);
}

// The key named in a setter's body is the only link between the function and its vehicle kind, so
// it must agree with the getter's key and with the setter's place in the table above.
void PrefsManger::SetCraneProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle1Pro, value);
}
// Read back by GetBlowerTruckProStatus, which is spelled differently but uses the same key.
void PrefsManger::SetBlowerTrucckStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle2Pro, value);
}
void PrefsManger::SetDumpTruckGandaProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle3Pro, value);
}
void PrefsManger::SetRollerProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle4Pro, value);
}
void PrefsManger::SetConcreateMachineProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle5Pro, value);
}
void PrefsManger::SetSandThrowerProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle6Pro, value);
}
// From this kind on the getter's name drops the "Pro" that the setter's has: this one pairs with
// GetDemolishCraneStatus through Vehicle7Pro.
void PrefsManger::SetDemolishCraneProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle7Pro, value);
}
void PrefsManger::SetNoseCraneProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle8Pro, value);
}
void PrefsManger::SetCutterProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle9Pro, value);
}
void PrefsManger::SetWaterTankerProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle10Pro, value);
}
void PrefsManger::SetHukCraneProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle11Pro, value);
}
void PrefsManger::SetPourCraneProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle12Pro, value);
}
void PrefsManger::SetDrillMachineProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle13Pro, value);
}
void PrefsManger::SetBladeBlowerProStatus(sw::SettingsStore& settings, int value) {
    settings.setInt(Vehicle14Pro, value);
}

// Getters have no counterpart to SetVehicleStatus, so a caller holding an index must choose the
// getter itself. What a key that was never written reads as is up to the store's getInt.
int PrefsManger::GetCraneProStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle1Pro);
}
int PrefsManger::GetBlowerTruckProStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle2Pro);
}
int PrefsManger::GetDumpTruckGandaProStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle3Pro);
}
int PrefsManger::GetRollerProStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle4Pro);
}
int PrefsManger::GetConcreateMachineProStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle5Pro);
}
int PrefsManger::GetSandThrowerProStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle6Pro);
}
int PrefsManger::GetDemolishCraneStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle7Pro);
}
int PrefsManger::GetNoseCraneStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle8Pro);
}
int PrefsManger::GetCutterStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle9Pro);
}
int PrefsManger::GetWaterTankerStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle10Pro);
}
int PrefsManger::GetHukCraneStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle11Pro);
}
int PrefsManger::GetPourCraneStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle12Pro);
}
int PrefsManger::GetDrillMachineStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle13Pro);
}
int PrefsManger::GetBladeBlowerStatus(const sw::SettingsStore& settings) {
    return settings.getInt(Vehicle14Pro);
}

// The compiler checks the function pointers but not the texts beside them, so renaming a function
// means changing its text here and wherever it is called by that name. A new accessor needs its
// own line to be reachable by name.
void PrefsManger::registerType(sw::TypeRegistry& registry) {
    // Registered with addClass and staticOp, not with add as the components are, because this
    // class has no component base and its functions need no object.
    registry.addClass<PrefsManger>("PrefsManger")
        .staticOp("SetVehicleStatus", &PrefsManger::SetVehicleStatus)
        .staticOp("SetCraneProStatus", &PrefsManger::SetCraneProStatus)
        .staticOp("SetBlowerTrucckStatus", &PrefsManger::SetBlowerTrucckStatus)
        .staticOp("SetDumpTruckGandaProStatus", &PrefsManger::SetDumpTruckGandaProStatus)
        .staticOp("SetRollerProStatus", &PrefsManger::SetRollerProStatus)
        .staticOp("SetConcreateMachineProStatus", &PrefsManger::SetConcreateMachineProStatus)
        .staticOp("SetSandThrowerProStatus", &PrefsManger::SetSandThrowerProStatus)
        .staticOp("SetDemolishCraneProStatus", &PrefsManger::SetDemolishCraneProStatus)
        .staticOp("SetNoseCraneProStatus", &PrefsManger::SetNoseCraneProStatus)
        .staticOp("SetCutterProStatus", &PrefsManger::SetCutterProStatus)
        .staticOp("SetWaterTankerProStatus", &PrefsManger::SetWaterTankerProStatus)
        .staticOp("SetHukCraneProStatus", &PrefsManger::SetHukCraneProStatus)
        .staticOp("SetPourCraneProStatus", &PrefsManger::SetPourCraneProStatus)
        .staticOp("SetDrillMachineProStatus", &PrefsManger::SetDrillMachineProStatus)
        .staticOp("SetBladeBlowerProStatus", &PrefsManger::SetBladeBlowerProStatus)
        .staticOp("GetCraneProStatus", &PrefsManger::GetCraneProStatus)
        .staticOp("GetBlowerTruckProStatus", &PrefsManger::GetBlowerTruckProStatus)
        .staticOp("GetDumpTruckGandaProStatus", &PrefsManger::GetDumpTruckGandaProStatus)
        .staticOp("GetRollerProStatus", &PrefsManger::GetRollerProStatus)
        .staticOp("GetConcreateMachineProStatus", &PrefsManger::GetConcreateMachineProStatus)
        .staticOp("GetSandThrowerProStatus", &PrefsManger::GetSandThrowerProStatus)
        .staticOp("GetDemolishCraneStatus", &PrefsManger::GetDemolishCraneStatus)
        .staticOp("GetNoseCraneStatus", &PrefsManger::GetNoseCraneStatus)
        .staticOp("GetCutterStatus", &PrefsManger::GetCutterStatus)
        .staticOp("GetWaterTankerStatus", &PrefsManger::GetWaterTankerStatus)
        .staticOp("GetHukCraneStatus", &PrefsManger::GetHukCraneStatus)
        .staticOp("GetPourCraneStatus", &PrefsManger::GetPourCraneStatus)
        .staticOp("GetDrillMachineStatus", &PrefsManger::GetDrillMachineStatus)
        .staticOp("GetBladeBlowerStatus", &PrefsManger::GetBladeBlowerStatus);
}

} // namespace sitework
