/*
 * Builds the mission list from the scene's buttons, shows which missions are open, and takes the
 * chosen one on to the garage or straight into play. On start the buttons are collected into three
 * parallel lists, all are locked, and then as many are opened as the stored progress allows. A
 * click finds its mission through the name of the selected button and moves the glow and
 * description to it. The choice lives in levelNo until NextClicked stores it in the settings.
 * Mission numbers count from 1 and list indexes from 0, so mission n sits at index n - 1.
 */
#include "menus/LevelSelectionScript1.h"

#include "career/ObjectivePanelScript.h"
#include "menus/MenuWidgets.h"
#include "menus/MusicSettingsScript.h"
#include "menus/ProController.h"
#include "menus/VehicleSelectionScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"
#include "progress/SoundManager.h"

#include <charconv>

namespace sitework {

sw::Ref<LevelSelectionScript1> LevelSelectionScript1::instance;
std::string LevelSelectionScript1::currentLevelName;

namespace {

// A mission number written in decimal, nothing else; 0 for any other name.
int levelNumberOf(const std::string& name) {
    int number = 0;
    // The whole name must be consumed: "12" gives 12, while "12a", an empty name or a number too
    // large for int gives 0. A minus sign is parsed, so callers still check the range.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? number : 0;
}

} // namespace

// The mission texts are taken from the objective panel at construction; ObjTexts is not among the
// registered fields.
LevelSelectionScript1::LevelSelectionScript1()
    : ObjTexts(ObjectivePanelScript::objectiveTexts()) {}

void LevelSelectionScript1::registerType(sw::TypeRegistry& registry) {
    registry.add<LevelSelectionScript1>("LevelSelectionScript1")
        .field("loading", &LevelSelectionScript1::loading)
        .field("mainPanel", &LevelSelectionScript1::mainPanel)
        .field("LoadingOnBack", &LevelSelectionScript1::LoadingOnBack)
        .field("Glow", &LevelSelectionScript1::Glow)
        .field("parentTrans", &LevelSelectionScript1::parentTrans)
        .field("LevelObject", &LevelSelectionScript1::LevelObject)
        .field("levelNo", &LevelSelectionScript1::levelNo)
        .field("totalLevelCount", &LevelSelectionScript1::totalLevelCount)
        .field("buttons", &LevelSelectionScript1::buttons)
        .field("Levels", &LevelSelectionScript1::Levels)
        .field("Locks", &LevelSelectionScript1::Locks)
        .field("D_levelNo", &LevelSelectionScript1::D_levelNo)
        .field("D_Text", &LevelSelectionScript1::D_Text)
        .field("buttonclick", &LevelSelectionScript1::buttonclick)
        .field("scrollStart", &LevelSelectionScript1::scrollStart)
        .field("scrollCentre", &LevelSelectionScript1::scrollCentre)
        .staticVar("instance", &instance)
        .staticVar("currentLevelName", &currentLevelName)
        .op("SelectLevel", &LevelSelectionScript1::SelectLevel)
        .op("NextClicked", &LevelSelectionScript1::NextClicked)
        .op("BackClicked", &LevelSelectionScript1::BackClicked)
        .op("UnlockAllLevels", &LevelSelectionScript1::UnlockAllLevels)
        .op("DescriptionBoxFun", &LevelSelectionScript1::DescriptionBoxFun)
        .op("LoadNextScene", &LevelSelectionScript1::LoadNextScene)
        .op("LoadPreviousScene", &LevelSelectionScript1::LoadPreviousScene)
        .op("LoadFreeModeScene", &LevelSelectionScript1::LoadFreeModeScene)
        .op("FreeModeClicked", &LevelSelectionScript1::FreeModeClicked)
        .op("LevelModeClicked", &LevelSelectionScript1::LevelModeClicked)
        .validate([](const LevelSelectionScript1& list) {
            // Problems are gathered rather than returned at the first one, so a single pass
            // reports everything wrong with the list.
            std::vector<std::string> problems;
            if (list.totalLevelCount < ProgressKeys::lastLevel) {
                problems.push_back("totalLevelCount is " + std::to_string(list.totalLevelCount) + "; the " +
                                   std::to_string(ProgressKeys::lastLevel) + " missions need a button each");
            }
            // The max keeps a negative count from turning into a huge unsigned size in the
            // comparison.
            if (list.LevelObject.size() != static_cast<std::size_t>(std::max(list.totalLevelCount, 0))) {
                problems.push_back("LevelObject has " + std::to_string(list.LevelObject.size()) +
                                   " buttons; totalLevelCount says " + std::to_string(list.totalLevelCount));
            }
            for (std::size_t i = 0; i < list.LevelObject.size(); ++i) {
                const sw::GameObject* button = list.LevelObject[i].get();
                const std::string where = "LevelObject: element " + std::to_string(i);
                if (!button) {
                    problems.push_back(where + " is empty");
                    // The remaining checks dereference the button, so an empty element ends here.
                    continue;
                }
                // SelectLevel identifies a mission by this name alone: element 0 must be named
                // "1", element 1 "2", and so on.
                if (levelNumberOf(button->name()) != static_cast<int>(i) + 1) {
                    problems.push_back(where + " is named \"" + button->name() +
                                       "\", not its mission number " + std::to_string(i + 1));
                }
                if (!button->getComponent<sw::Button>() || !button->getComponent<sw::RectTransform>()) {
                    problems.push_back(where + " needs a Button and a RectTransform");
                }
                // buildLevelList takes child 1 as the lock, so two children are the least a button
                // can have.
                if (button->transform().childCount() < 2) {
                    problems.push_back(where + " has no lock as its child 1");
                }
            }
            return problems;
        });
}

void LevelSelectionScript1::start() {
    // Music that is already playing is left alone, so coming back to the list does not restart it.
    if (SoundManager* sound = SoundManager::Instance(world());
        sound && sound->MainMenuSound && !sound->MainMenuSound->isPlaying()) {
        sound->MainMenuSound->play();
    }
    MusicSettingsScript::applyStoredMusic(world());
    instance = this;
    sw::SettingsStore& settings = world().settings();
    world().audio().listenerVolume = settings.getFloat(ProgressKeys::sound);

    // Must come before storedLevel and the loop below, which work on the lists it fills.
    buildLevelList();
    const int unlocked = settings.getInt(ProgressKeys::T_Levels, ProgressKeys::firstLevel);
    levelNo = storedLevel(unlocked);
    // Everything is locked first, whatever state the scene was saved in; openLevels then only has
    // to open. Locks has the same length as buttons, so one index serves both.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            buttons[i]->setInteractable(false);
        }
        menu::setActive(Locks[i], true);
    }
    // Capped by the buttons present: with 5 unlocked and 10 buttons, indexes 0 to 4 open, which
    // are missions 1 to 5.
    openLevels(std::min(unlocked, static_cast<int>(buttons.size())));
    // The flag can be set without T_Levels, as the main menu's day 7 reward does; this call then
    // brings the stored progress into line. levelNo is already chosen, so the selection does not
    // jump to the last mission.
    if (settings.getInt(ProgressKeys::AllLevels) == 1) {
        UnlockAllLevels();
    }
    // False when the list is empty or the mission's element is unset; the calls below would
    // dereference that entry.
    if (!isLevel(levelNo)) {
        return;
    }
    scrollTo(levelNo);
    moveGlowTo(levelNo);
    DescriptionBoxFun(levelNo);
}

// An edited or corrupt "T_Levels" must not index past the buttons: the nearest mission is used instead.
int LevelSelectionScript1::storedLevel(int unlocked) {
    // Kept at firstLevel or above even for an empty list, because std::clamp needs a lower bound
    // that does not exceed the upper one. With ten entries, a stored 14 becomes 10.
    const int last = std::max(static_cast<int>(Levels.size()), ProgressKeys::firstLevel);
    const int level = std::clamp(unlocked, ProgressKeys::firstLevel, last);
    if (level != unlocked) {
        world().log().error("LevelSelectionScript1: \"T_Levels\" holds " + std::to_string(unlocked) +
                            ", not a mission 1.." + std::to_string(last) + "; showing mission " +
                            std::to_string(level));
    }
    return level;
}

void LevelSelectionScript1::buildLevelList() {
    // The smaller of the two sizes wins: a totalLevelCount of 20 with 15 buttons gives 15, and a
    // negative one gives an empty list.
    const auto count =
        static_cast<std::size_t>(std::clamp(totalLevelCount, 0, static_cast<int>(LevelObject.size())));
    // Reset to empty references, so an unset button or lock keeps its place and later missions do
    // not shift down.
    buttons.assign(count, {});
    Levels.assign(count, {});
    Locks.assign(count, {});
    sw::Ref<LevelSelectionScript1> self(this);
    for (std::size_t i = 0; i < count; ++i) {
        sw::GameObject* level = LevelObject[i].get();
        if (!level) {
            continue;
        }
        if (parentTrans) {
            level->transform().setParent(&parentTrans->gameObject().transform(), false);
        }
        if (sw::Button* button = level->getComponent<sw::Button>()) {
            buttons[i] = sw::Ref<sw::Button>(button);
            // The listener holds a Ref and tests it before the call, so a click does nothing once
            // the Ref is empty.
            button->addListener([self] {
                if (self) {
                    self->SelectLevel();
                }
            });
        }
        if (sw::Transform* lock = level->transform().child(1)) {
            Locks[i] = sw::Ref<sw::GameObject>(&lock->gameObject());
        }
        Levels[i] = sw::Ref<sw::GameObject>(level);
    }
}

// Opens the first count missions and locks none, so it is used after everything is locked or to
// add more. The caller keeps count within the size of the lists; zero or less opens nothing.
void LevelSelectionScript1::openLevels(int count) {
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (buttons[index]) {
            buttons[index]->setInteractable(true);
        }
        menu::setActive(Locks[index], false);
    }
}

// True only for a number within the list whose element is set. It guards scrollTo and moveGlowTo,
// which use the entry without a check of their own.
bool LevelSelectionScript1::isLevel(int level) const {
    return level >= 1 && level <= static_cast<int>(Levels.size()) &&
           Levels[static_cast<std::size_t>(level - 1)];
}

void LevelSelectionScript1::scrollTo(int level) {
    const auto* button = Levels[static_cast<std::size_t>(level - 1)]->getComponent<sw::RectTransform>();
    if (!parentTrans || !button) {
        return;
    }
    // With the default layout values, a button at x 1500 puts the row at 4865 - (1500 - 920) =
    // 4285. The row's y is set to 0.
    const float x = button->anchoredPosition().x;
    parentTrans->setAnchoredPosition({scrollStart - (x - scrollCentre), 0.0f});
}

void LevelSelectionScript1::moveGlowTo(int level) {
    if (!Glow) {
        return;
    }
    sw::Transform& glow = Glow->gameObject().transform();
    // The glow becomes a child of the chosen button and so moves with it when the row scrolls. Its
    // position and scale are then set afresh, so nothing carries over from the previous button.
    glow.setParent(&Levels[static_cast<std::size_t>(level - 1)]->transform(), false);
    if (auto* rect = Glow->getComponent<sw::RectTransform>()) {
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    glow.setLocalScale(sw::Vec3::one());
}

// Every mission opens for good; the selection stays where it was.
void LevelSelectionScript1::UnlockAllLevels() {
    world().settings().setInt(ProgressKeys::T_Levels, ProgressKeys::lastLevel);
    // The stored number covers all missions, but the list may hold fewer buttons, so opening is
    // capped.
    openLevels(std::min(ProgressKeys::lastLevel, static_cast<int>(buttons.size())));
    // Makes start repeat the unlocking on later visits.
    world().settings().setInt(ProgressKeys::AllLevels, 1);
}

void LevelSelectionScript1::DescriptionBoxFun(int current) {
    menu::setText(D_levelNo, "Level " + std::to_string(current));
    // Checked against the texts rather than the buttons, as the two counts can differ. A mission
    // without a text still gets its heading and an empty description.
    const bool known = current >= 1 && current <= static_cast<int>(ObjTexts.size());
    menu::setText(D_Text, known ? ObjTexts[static_cast<std::size_t>(current - 1)] : std::string());
}

// A button whose name is not one of the missions is logged and changes nothing.
void LevelSelectionScript1::SelectLevel() {
    // The click passes no argument; the mission is read from the object the UI currently has
    // selected.
    const sw::GameObject* selected = world().ui().selected.get();
    const std::string name = selected ? selected->name() : std::string();
    const int level = levelNumberOf(name);
    if (!isLevel(level)) {
        world().log().error("LevelSelectionScript1.SelectLevel: \"" + name +
                            "\" is not a mission of the list");
        return;
    }
    levelNo = level;
    moveGlowTo(level);
    DescriptionBoxFun(level);
    if (buttonclick) {
        buttonclick->play();
    }
}

void LevelSelectionScript1::NextClicked() {
    menu::setActive(mainPanel, false);
    // Stored before the ways part, so the choice is kept whether the garage or the mission comes
    // next.
    world().settings().setInt(ProgressKeys::C_Level, levelNo);
    ProController* vehicles = ProController::Instance.get();
    if (!vehicles) {
        world().log().error(
            "LevelSelectionScript1.NextClicked: no ProController; the mission offers no vehicle");
    }
    // A mission with vehicles to offer goes on to the garage and loads no scene here. Without any,
    // or without a ProController, the mission is loaded directly.
    if (vehicles && !vehicles->vehicleTypesOf(levelNo).empty()) {
        vehicles->GetVehiclesNum(levelNo);
        if (VehicleSelectionScript* garage = VehicleSelectionScript::instance.get()) {
            garage->LeftPress();
        }
        return;
    }
    // The loading panel goes up first and stays visible during the delay before the scene change.
    menu::setActive(loading, true);
    invoke("LoadNextScene", playDelay);
}

void LevelSelectionScript1::BackClicked() {
    menu::setActive(LoadingOnBack, true);
    invoke("LoadPreviousScene", backDelay);
}

void LevelSelectionScript1::LoadNextScene() {
    world().scenes().loadScene("GamePlay");
}

void LevelSelectionScript1::LoadPreviousScene() {
    world().scenes().loadScene("MainMenu");
}

void LevelSelectionScript1::LoadFreeModeScene() {
    world().scenes().loadScene("FreeMode");
}

void LevelSelectionScript1::FreeModeClicked() {
    currentLevelName = "FreeMode";
}

void LevelSelectionScript1::LevelModeClicked() {
    currentLevelName = "GamePlay";
}

} // namespace sitework
