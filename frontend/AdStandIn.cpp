#include "frontend/AdStandIn.h"

#include "frontend/FontSet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fmt/format.h>
#include <imgui.h>

namespace sw {

namespace {

// Both the button's text and the key that buttonRect compares with, so the two stay in step.
constexpr const char* closeLabel = "Close";
constexpr float titleSize = 48.0f, lineSize = 28.0f, bannerTextSize = 14.0f, margin = 24.0f;
constexpr float closeWidth = 140.0f, closeHeight = 56.0f;
// A frame's worth of rounding left over from summing frame times is not a frame still to play.
constexpr float playedOut = 1e-4f;

// An ad of the placement service carries no format; an empty optional equals neither value, so it
// falls through to the video text, as a rewarded ad does.
const char* kind(const std::optional<AdService::Format>& format) {
    if (format == AdService::Format::Interstitial) {
        return "Interstitial ad";
    }
    if (format == AdService::Format::AppOpen) {
        return "App-open ad";
    }
    return "Video ad";
}

// Where a banner of this size sits in the window: along the edge or in the corner its position names.
ScreenRect placed(AdService::BannerPosition position, Vec2 size, float width, float height) {
    using P = AdService::BannerPosition;
    // An axis the position does not name is centred. In a 1280 by 720 window a 320 by 50 banner
    // lands at 960, 670 for BottomRight and at 480, 0 for Top.
    const bool top = position == P::Top || position == P::TopLeft || position == P::TopRight;
    const bool bottom = position == P::Bottom || position == P::BottomLeft || position == P::BottomRight;
    const bool left = position == P::TopLeft || position == P::BottomLeft;
    const bool right = position == P::TopRight || position == P::BottomRight;
    const float x = left ? 0.0f : right ? width - size.x : (width - size.x) / 2;
    const float y = top ? 0.0f : bottom ? height - size.y : (height - size.y) / 2;
    return {x, y, size.x, size.y};
}

void centred(const FontSet& fonts, float size, float y, float width, const std::string& text) {
    ImFont* const font = fonts.pick(size);
    // Measured without wrapping, at the size it is drawn in. Only the horizontal place is centred;
    // y is the top of the text as given.
    const float textWidth = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str()).x;
    ImGui::GetWindowDrawList()->AddText(font, size, ImVec2((width - textWidth) / 2, y), IM_COL32_WHITE,
                                        text.c_str());
}

} // namespace

AdStandIn::AdStandIn(HeadlessAdService& ads, HeadlessPlacementAdService& placements, float playSeconds)
    : ads_(ads)
    , placements_(placements)
    , playSeconds_(playSeconds) {}

const std::optional<AdStandIn::Playing>& AdStandIn::follow() {
    Playing now;
    // The placement service is asked first, so its ad is the one followed if both services show
    // one.
    if (const std::optional<std::string> placement = placements_.shownPlacement()) {
        now.placement = true;
        now.unit = *placement;
    } else if (const std::optional<std::string> unit = ads_.shownUnit()) {
        now.unit = *unit;
        now.format = ads_.shownFormat();
    } else {
        // Clearing close_ too keeps buttonRect from reporting a button that is no longer drawn.
        playing_.reset();
        close_.reset();
        return playing_;
    }
    // A different service or unit counts as a new ad and gets the full play time; the same one
    // keeps its countdown. Since finish and close reset playing_, the same unit shown again starts
    // from the full time as well.
    if (!playing_ || playing_->placement != now.placement || playing_->unit != now.unit) {
        now.left = playSeconds_;
        playing_ = now;
    }
    return playing_;
}

// Reads playing_ as follow last left it, so callers refresh it first. Every ad of the placement
// service counts as a rewarded video.
bool AdStandIn::rewarded() const {
    return playing_ && (playing_->placement || playing_->format == AdService::Format::Rewarded);
}

bool AdStandIn::shown() {
    return follow().has_value();
}

std::string AdStandIn::title() {
    const std::optional<Playing>& playing = follow();
    return playing ? fmt::format("{} - {}", kind(playing->format), playing->unit) : std::string();
}

std::optional<ScreenRect> AdStandIn::buttonRect(const std::string& label) const {
    return label == closeLabel ? close_ : std::nullopt;
}

void AdStandIn::advance(float seconds) {
    // A played-out mark lasts until the next advance at most, so takePlayedOut must be called
    // between two of them.
    playedOut_.reset();
    // Interstitial and app-open ads do not run out by time; they stay until closed.
    if (!follow() || !rewarded()) {
        return;
    }
    playing_->left -= seconds;
    // If summed frames leave 0.00005 s, the video ends now and not a frame later.
    if (playing_->left <= playedOut) {
        // Noted before finish, which resets playing_.
        playedOut_ = playing_->placement;
        finish();
    }
}

bool AdStandIn::takePlayedOut(bool placement) {
    // An empty mark equals neither true nor false, so asking for the wrong service, or asking
    // twice, yields false. A match clears the mark.
    const bool taken = playedOut_ == placement;
    if (taken) {
        playedOut_.reset();
    }
    return taken;
}

// Played to its end: a rewarded video earns its reward, a video of the second network is Finished.
void AdStandIn::finish() {
    // Copied out because playing_ is gone by the time the recorder is told.
    const bool placement = playing_->placement;
    placement ? placements_.finishShown() : ads_.finishShown();
    playing_.reset();
    close_.reset();
    if (recorder_) {
        recorder_->adEnded(placement, false);
    }
}

// Closed by the player: a video is skipped without its reward; for the other formats closing is their end.
void AdStandIn::close() {
    // Both values are settled before the service is called and playing_ is reset, as rewarded()
    // would answer false afterwards.
    const bool placement = playing_->placement, skipped = placement || rewarded();
    if (placement) {
        placements_.skipShown();
    } else if (skipped) {
        ads_.skipShown();
    } else {
        ads_.finishShown();
    }
    playing_.reset();
    close_.reset();
    if (recorder_) {
        recorder_->adEnded(placement, skipped);
    }
}

void AdStandIn::draw(int windowWidth, int windowHeight, const FontSet& fonts) {
    // A full-screen ad replaces the banners for as long as it is up.
    if (follow()) {
        drawFullScreen(static_cast<float>(windowWidth), static_cast<float>(windowHeight), fonts);
    } else {
        drawBanners(windowWidth, windowHeight, fonts);
    }
}

void AdStandIn::drawFullScreen(float width, float height, const FontSet& fonts) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(20, 20, 24, 255));
    ImGui::Begin("ad stand-in", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoNav);
    centred(fonts, titleSize, height / 2 - titleSize, width, title());
    const std::string line =
        rewarded()
            ? fmt::format("Reward in {} s", static_cast<int>(std::ceil(std::max(playing_->left, 0.0f))))
            : std::string("Advertisement");
    centred(fonts, lineSize, height / 2 + margin, width, line);

    const ImVec2 at(width - closeWidth - margin, margin);
    ImGui::SetCursorScreenPos(at);
    ImGui::PushFont(fonts.pick(lineSize));
    const bool closed = ImGui::Button(closeLabel, ImVec2(closeWidth, closeHeight));
    ImGui::PopFont();
    // Kept for buttonRect, which has no rectangle to give until the ad has been drawn once.
    close_ = ScreenRect{at.x, at.y, closeWidth, closeHeight};
    ImGui::End();
    ImGui::PopStyleColor();
    // Acted on after End and PopStyleColor, so the ImGui calls stay paired, and after close_ is
    // set, so that close has the last word in clearing it.
    if (closed) {
        close();
    }
}

std::vector<AdStandIn::Banner> AdStandIn::banners(int windowWidth, int windowHeight) const {
    std::vector<Banner> placedBanners;
    // Computed from the window size on each call, so the rectangles follow a resized window, and
    // drawBanners uses the same ones.
    for (const HeadlessAdService::ShownBanner& banner : ads_.visibleBanners()) {
        placedBanners.push_back(
            {banner.unit, placed(banner.position, banner.pixelSize, static_cast<float>(windowWidth),
                                 static_cast<float>(windowHeight))});
    }
    return placedBanners;
}

// On the foreground, so they take no mouse from the game's widgets under them.
void AdStandIn::drawBanners(int windowWidth, int windowHeight, const FontSet& fonts) const {
    ImDrawList* const drawList = ImGui::GetForegroundDrawList();
    ImFont* const font = fonts.pick(bannerTextSize);
    for (const Banner& banner : banners(windowWidth, windowHeight)) {
        const ImVec2 from(banner.rect.x, banner.rect.y);
        const ImVec2 to(banner.rect.x + banner.rect.width, banner.rect.y + banner.rect.height);
        // Part-transparent, at 110 of 255, so the game stays visible beneath the banner.
        drawList->AddRectFilled(from, to, IM_COL32(20, 20, 24, 110));
        drawList->AddRect(from, to, IM_COL32(255, 255, 255, 160));
        const std::string label = "Banner ad - " + banner.unit;
        drawList->AddText(font, bannerTextSize, ImVec2(from.x + 6, from.y + 4), IM_COL32(255, 255, 255, 200),
                          label.c_str());
    }
}

} // namespace sw
