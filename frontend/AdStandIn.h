#pragma once

#include "frontend/InputRecorder.h"
#include "frontend/ScreenRect.h"
#include "platform/services/HeadlessAdService.h"
#include "platform/services/HeadlessPlacementAdService.h"

#include <optional>
#include <string>
#include <vector>

namespace sw {

class FontSet;

// The window's full-screen ad: the headless networks have no ad to show, so while one is on screen a plain
// stand-in covers the game, names the ad's format and unit and offers a real ad's buttons. It ends the ad
// through the networks' driver calls, so the game hears what a network would send: a rewarded video (and
// every video of the second network) finishes with its reward once it has played `playSeconds`, and "Close"
// skips it at once; an interstitial or an app-open ad waits for "Close". A visible banner is a see-through
// strip of its size where it sits.
class AdStandIn {
public:
    AdStandIn(HeadlessAdService& ads, HeadlessPlacementAdService& placements, float playSeconds);

    // The ad on screen plays on for `seconds` of real time; a video that played to its end finishes.
    void advance(float seconds);
    // Whether the last advance played a video to its end (of the second network, or the first); true once.
    // A replayed session's own end of that ad is this one.
    bool takePlayedOut(bool placement);
    // How the stand-in ends ads is told here; nothing is told without one.
    void record(InputRecorder* recorder) { recorder_ = recorder; }
    // Over everything drawn before it; call between ImGui::NewFrame and ImGui::Render.
    void draw(int windowWidth, int windowHeight, const FontSet& fonts);

    struct Banner {
        std::string unit;
        ScreenRect rect;
    };
    // The visible banners, where they sit in a window of this size.
    std::vector<Banner> banners(int windowWidth, int windowHeight) const;

    // An ad is on screen.
    bool shown();
    // "Video ad - UNIT", "Interstitial ad - UNIT", "App-open ad - UNIT"; empty when no ad is on screen.
    std::string title();
    // Where the button with this label was last drawn; nothing when it was not.
    std::optional<ScreenRect> buttonRect(const std::string& label) const;

private:
    struct Playing {
        bool placement = false; // of the second network
        std::string unit;
        std::optional<AdService::Format> format; // of the first network's ad
        float left = 0.0f;                       // seconds until a video ends
    };

    // The ad the networks have on screen now; the one already playing keeps its clock.
    const std::optional<Playing>& follow();
    bool rewarded() const;
    void drawFullScreen(float width, float height, const FontSet& fonts);
    void drawBanners(int windowWidth, int windowHeight, const FontSet& fonts) const;
    void finish();
    void close();

    HeadlessAdService& ads_;
    HeadlessPlacementAdService& placements_;
    float playSeconds_;
    std::optional<Playing> playing_;
    std::optional<ScreenRect> close_; // the Close button as last drawn
    std::optional<bool> playedOut_;   // the last advance played a video to its end: of the second network?
    InputRecorder* recorder_ = nullptr;
};

} // namespace sw
