/*
 * Declares the keys and static accessors that keep one integer status per vehicle kind in a
 * settings store. The caller supplies the store on each call, so there is nothing to construct and
 * no order of calls to respect beyond registering the type before its functions are called by
 * name. A new kind needs a key, a setter, a getter, a place in the setter table and two
 * registrations.
 */
#pragma once

namespace sw {
// Forward declarations are enough here, since both types appear only as references.
class SettingsStore;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Which variant, standard or premium, each vehicle kind uses in the career missions.
class PrefsManger {
public:
    // The key's number is the vehicle index plus one: index 4 belongs to Vehicle5Pro. These texts
    // are what the store is searched by, so after changing one, a status saved under the old text
    // is no longer found.
    static constexpr const char* Vehicle1Pro = "Vehicle1Pro";
    static constexpr const char* Vehicle2Pro = "Vehicle2Pro";
    static constexpr const char* Vehicle3Pro = "Vehicle3Pro";
    static constexpr const char* Vehicle4Pro = "Vehicle4Pro";
    static constexpr const char* Vehicle5Pro = "Vehicle5Pro";
    static constexpr const char* Vehicle6Pro = "Vehicle6Pro";
    static constexpr const char* Vehicle7Pro = "Vehicle7Pro";
    static constexpr const char* Vehicle8Pro = "Vehicle8Pro";
    static constexpr const char* Vehicle9Pro = "Vehicle9Pro";
    static constexpr const char* Vehicle10Pro = "Vehicle10Pro";
    static constexpr const char* Vehicle11Pro = "Vehicle11Pro";
    static constexpr const char* Vehicle12Pro = "Vehicle12Pro";
    static constexpr const char* Vehicle13Pro = "Vehicle13Pro";
    static constexpr const char* Vehicle14Pro = "Vehicle14Pro";

    // Index 0..13 in garage order; any other index writes nothing.
    static void SetVehicleStatus(sw::SettingsStore& settings, int currentVehicle, int value);

    static void SetCraneProStatus(sw::SettingsStore& settings, int value);
    // The spelling counts, because the same text is the registered name of the operation.
    static void SetBlowerTrucckStatus(sw::SettingsStore& settings, int value);
    static void SetDumpTruckGandaProStatus(sw::SettingsStore& settings, int value);
    static void SetRollerProStatus(sw::SettingsStore& settings, int value);
    static void SetConcreateMachineProStatus(sw::SettingsStore& settings, int value);
    static void SetSandThrowerProStatus(sw::SettingsStore& settings, int value);
    static void SetDemolishCraneProStatus(sw::SettingsStore& settings, int value);
    static void SetNoseCraneProStatus(sw::SettingsStore& settings, int value);
    static void SetCutterProStatus(sw::SettingsStore& settings, int value);
    static void SetWaterTankerProStatus(sw::SettingsStore& settings, int value);
    static void SetHukCraneProStatus(sw::SettingsStore& settings, int value);
    static void SetPourCraneProStatus(sw::SettingsStore& settings, int value);
    static void SetDrillMachineProStatus(sw::SettingsStore& settings, int value);
    static void SetBladeBlowerProStatus(sw::SettingsStore& settings, int value);

    // Getters take the store as const, so reading a status cannot write one; each reads the key
    // its setter writes.
    static int GetCraneProStatus(const sw::SettingsStore& settings);
    static int GetBlowerTruckProStatus(const sw::SettingsStore& settings);
    static int GetDumpTruckGandaProStatus(const sw::SettingsStore& settings);
    static int GetRollerProStatus(const sw::SettingsStore& settings);
    static int GetConcreateMachineProStatus(const sw::SettingsStore& settings);
    static int GetSandThrowerProStatus(const sw::SettingsStore& settings);
    // From here down the names leave out "Pro", though the values come from the same series of
    // keys, starting with Vehicle7Pro.
    static int GetDemolishCraneStatus(const sw::SettingsStore& settings);
    static int GetNoseCraneStatus(const sw::SettingsStore& settings);
    static int GetCutterStatus(const sw::SettingsStore& settings);
    static int GetWaterTankerStatus(const sw::SettingsStore& settings);
    static int GetHukCraneStatus(const sw::SettingsStore& settings);
    static int GetPourCraneStatus(const sw::SettingsStore& settings);
    static int GetDrillMachineStatus(const sw::SettingsStore& settings);
    static int GetBladeBlowerStatus(const sw::SettingsStore& settings);

    // Every accessor, callable by name (a scenario checks the garage order with them).
    static void registerType(sw::TypeRegistry& registry);
};

} // namespace sitework
