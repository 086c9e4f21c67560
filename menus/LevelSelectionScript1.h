#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace sw {
class AudioSource;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The level list: missions unlock in order; the chosen one is described and started directly or through the
// garage.
class LevelSelectionScript1 : public sw::Component {
public:
    static sw::Ref<LevelSelectionScript1> instance;
    // The mode the player picked last, "FreeMode" or "GamePlay"; nothing reads it.
    static std::string currentLevelName;

    sw::Ref<sw::GameObject> loading;
    sw::Ref<sw::GameObject> mainPanel;
    sw::Ref<sw::GameObject> LoadingOnBack;
    sw::Ref<sw::Image> Glow;
    sw::Ref<sw::RectTransform> parentTrans;
    // The mission buttons in mission order, each named after its mission number, with its lock as child 1.
    std::vector<sw::Ref<sw::GameObject>> LevelObject;
    int levelNo = 0;
    int totalLevelCount = 0;
    std::vector<sw::Ref<sw::Button>> buttons;
    std::vector<sw::Ref<sw::GameObject>> Levels;
    std::vector<sw::Ref<sw::GameObject>> Locks;
    sw::Ref<sw::Text> D_levelNo;
    sw::Ref<sw::Text> D_Text;
    std::vector<std::string> ObjTexts;
    sw::Ref<sw::AudioSource> buttonclick;
    // The row's layout: a button at x is brought into view by scrolling the row to scrollStart - (x -
    // scrollCentre).
    float scrollStart = 4865.0f;
    float scrollCentre = 920.0f;

    LevelSelectionScript1();

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void SelectLevel();
    void NextClicked();
    void BackClicked();
    void UnlockAllLevels();
    void DescriptionBoxFun(int current);
    void LoadNextScene();
    void LoadPreviousScene();
    void LoadFreeModeScene();
    void FreeModeClicked();
    void LevelModeClicked();

private:
    static constexpr float playDelay = 4.0f;
    static constexpr float backDelay = 2.0f;

    void buildLevelList();
    void openLevels(int count);
    void scrollTo(int level);
    void moveGlowTo(int level);
    bool isLevel(int level) const;
    int storedLevel(int unlocked);
};

} // namespace sitework
