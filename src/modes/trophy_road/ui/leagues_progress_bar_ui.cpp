/*
 * Draws the road's progress bar: marks for leagues and tiers, a fill and the player's marker.
 * Initialize places the marks from the sections' world positions, and Calculate interpolates
 * between neighbouring marks to turn a trophy count into a height and a fill. Refresh applies that
 * at once, while TweenToTrophies animates towards it and sends a volley of pooled trophies to the
 * marker. `_currentTrophies` holds the number on display, also in the middle of a count.
 */
#include "modes/trophy_road/ui/leagues_progress_bar_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/services/random/random.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/ui/league_content_ui.h"
#include "modes/trophy_road/ui/league_tier_ui.h"

namespace TrophyRoad::UI {

namespace {

// The bar waits for the screen to settle, then climbs; the count starts with the climb and finishes first.
constexpr float ClimbDelay = 1.5f, ClimbSeconds = 3.f, CountSeconds = 1.5f;
// Trophies leave about 0.04 s apart, so a volley takes roughly a second to launch. With a flight
// of 1.5 s the first lands as the climb begins and the last about a second later.
constexpr int VolleySize = 25;
constexpr float FlightSeconds = 1.5f, SpawnRadius = 150.f;

// A flying trophy pops in at once, keeps its size over the flight and shrinks into the bar at the end.
float AlphaAlongFlight(float t) { return std::min(1.f, t * 12.f); }
// Grows from 0 to full size by t = 0.1, holds until 0.85, then shrinks to 0.4 at the end; at t =
// 0.925 it is 1 - 0.5 * 0.6 = 0.7.
float ScaleAlongFlight(float t) {
    if (t < 0.1f) return t * 10.f;
    return t < 0.85f ? 1.f : 1.f - (t - 0.85f) / 0.15f * 0.6f;
}

}  // namespace

// Local to the parent, the same space as the player's marker, so the two heights can be compared
// directly.
float TierIndicatorUI::Y() const { return GetObject().transform.LocalPosition().y; }

void TierIndicatorUI::SetY(float y) {
    glm::vec3 position = GetObject().transform.LocalPosition();
    position.y = y;
    GetObject().transform.SetLocalPosition(position);
}

// A null icon makes a plain tier mark: the image is hidden and the count is centred on the mark's
// height.
void TierIndicatorUI::Initialize(int trophies, const Sprite* leagueIcon) {
    _trophies = trophies;
    if (trophiesText) trophiesText->SetText(std::to_string(trophies));
    if (leagueImage) {
        leagueImage->GetObject().SetActive(leagueIcon != nullptr);
        leagueImage->sprite = leagueIcon;
    }
    // A league's count hangs under its icon, clear of the league's header beside the bar.
    if (box) box->transform.Layout().anchoredPosition = leagueIcon ? glm::vec2(-25, -62) : glm::vec2(-25, 0);
}

void TierIndicatorUI::ShowCount(bool shown) {
    if (box) box->SetActive(shown);
}

// Share of the bar below this mark, with heights measured from the bar's foot: a mark at 300 on a
// bar of 1200 gives 0.25. A bar without height gives 0 and avoids the division.
float TierIndicatorUI::FillAmount(float sizeY) const {
    if (sizeY == 0) return 0;
    return std::clamp(Y() / sizeY, 0.f, 1.f);
}

void LeaguesProgressBarUI::OnDestroy() {
    // The tweens' callbacks use this component, so they must not outlive it.
    _fill.Kill();
    _marker.Kill();
    _count.Kill();
}

float LeaguesProgressBarUI::BarHeight() const { return GetObject().transform.Size().y; }

TierIndicatorUI& LeaguesProgressBarUI::AddIndicator(std::string name, float worldY, int trophies, const Sprite* icon) {
    TierIndicatorUI& indicator = tierIndicatorTemplate(GetObject());
    indicator.GetObject().name = std::move(name);
    // Sections report world heights; the bar needs them in its own space, whatever its scale or
    // scroll position.
    indicator.SetY(GetObject().transform.InverseTransformPoint({0, worldY, 0}).y);
    indicator.Initialize(trophies, icon);
    _indicators.emplace_back(&indicator);
    return indicator;
}

void LeaguesProgressBarUI::Initialize(const std::vector<LeagueContentUI*>& leagues) {
    GetObject().SetSiblingIndex(GetObject().Parent()->ChildCount() - 1);
    if (trophiesParticlesContainer && trophyIconTemplate) {
        // Made only when both the container and the template are set; without the pool FlyTrophies
        // stops after its spawn event.
        _particlePool.emplace(ObjectPoolUtil::CreateBasicPool(trophyIconTemplate, *trophiesParticlesContainer));
        // Two volleys may overlap when trophies are banked twice in quick succession.
        ObjectPoolUtil::Prewarm(*_particlePool, 2 * VolleySize);
    }
    // The sections must already be initialized and laid out, as their data and positions are read
    // here. Each league's mark goes in before its tiers, bottom to top, because Calculate relies
    // on trophy counts that never fall along the list.
    for (LeagueContentUI* league : leagues) {
        const TrophyRoadLeagueData& data = *league->Data();
        AddIndicator(fmt::format("Tier {} - {}", data.trophiesRequired, data.AssetName()), league->MinY(),
                     data.trophiesRequired, league->IconSprite());
        for (const Ref<LeagueTierUI>& tier : league->Tiers())
            AddIndicator(fmt::format("Tier {} - {}", tier->Data()->trophiesRequired, tier->KindName()), tier->Y(),
                         tier->Data()->trophiesRequired, nullptr);
    }
    // The first league starts at the bar's foot, where a mark would only cover the marker.
    if (!_indicators.empty()) _indicators.front()->GetObject().SetActive(false);
    // Done after the marks are added, so that the marker comes last among the bar's children.
    if (playerIndicator) playerIndicator->SetSiblingIndex(GetObject().ChildCount() - 1);
}

// Finds the first pair of neighbouring marks around the count and blends between them. With marks
// for 100 at height 200 and for 200 at height 500 on a bar of 1000, 150 trophies give t = 0.5,
// height 350 and fill 0.35. Marks are spaced by layout, not by trophies, so one ratio over the
// whole road would miss them.
std::pair<float, float> LeaguesProgressBarUI::Calculate(int trophies) const {
    const float height = BarHeight();
    for (size_t i = 0; i + 1 < _indicators.size(); ++i) {
        const TierIndicatorUI& a = *_indicators[i];
        const TierIndicatorUI& b = *_indicators[i + 1];
        if (trophies < a.Trophies() || trophies > b.Trophies()) continue;
        // Two neighbours may ask for the same count, as when a league opens at the trophies of the
        // tier before it; taking 0 avoids dividing by zero.
        const float t = a.Trophies() == b.Trophies() ? 0.f
                                                     : std::clamp(static_cast<float>(trophies - a.Trophies()) /
                                                                      static_cast<float>(b.Trophies() - a.Trophies()),
                                                                  0.f, 1.f);
        return {a.Y() + t * (b.Y() - a.Y()), a.FillAmount(height) + t * (b.FillAmount(height) - a.FillAmount(height))};
    }
    // Beyond the last mark the marker rests on it and the bar is full, however many trophies there
    // are.
    return {_indicators.empty() ? 0.f : _indicators.back()->Y(), 1.f};
}

void LeaguesProgressBarUI::Refresh(int playerTrophies) {
    _currentTrophies = playerTrophies;
    const auto [y, fill] = Calculate(playerTrophies);
    if (verticalBarFill) verticalBarFill->SetFillAmount(fill);
    SetPlayerIndicator(playerTrophies, y);
}

void LeaguesProgressBarUI::SetPlayerIndicator(int trophies, float y) {
    if (playerIndicatorTrophiesText) playerIndicatorTrophiesText->SetText(std::to_string(trophies));
    if (!playerIndicator) return;
    glm::vec3 position = playerIndicator->transform.LocalPosition();
    position.y = y;
    playerIndicator->transform.SetLocalPosition(position);
    ClearMarksUnderMarker();
}

// With the marker at 500, counts on marks from 360 to 580 are hidden and the rest are shown. Every
// mark is set either way, so a count comes back once the marker has passed.
void LeaguesProgressBarUI::ClearMarksUnderMarker() {
    if (!playerIndicator) return;
    // The marker's badge and its count below it reach this far from its centre, down more than up.
    constexpr float ClearAbove = 80, ClearBelow = 140;
    const float marker = playerIndicator->transform.LocalPosition().y;
    for (const Ref<TierIndicatorUI>& mark : _indicators) {
        const float offset = mark->Y() - marker;
        mark->ShowCount(offset > ClearAbove || offset < -ClearBelow);
    }
}

void LeaguesProgressBarUI::TweenToTrophies(int playerTrophies) {
    const auto [y, fill] = Calculate(playerTrophies);
    // Running tweens are stopped first, or an earlier climb would keep writing to the same fill,
    // marker and text as the new one.
    _fill.Kill();
    _marker.Kill();
    _count.Kill();
    if (verticalBarFill)
        _fill = Tweens::FillAmount(*verticalBarFill, fill, ClimbSeconds).Delay(ClimbDelay).Ease(Ease::OutExpo);
    if (playerIndicator)
        _marker = Tweens::LocalMoveY(playerIndicator->transform, y, ClimbSeconds)
                      .Delay(ClimbDelay)
                      .Ease(Ease::OutExpo)
                      .OnUpdate([this] { ClearMarksUnderMarker(); });
    // Taken from the number on display: if a second gain arrives while the count passes 112 on its
    // way to 130, the new count goes on from 112 without a jump.
    const int from = _currentTrophies;
    _count = Tweens::Value(static_cast<float>(from), static_cast<float>(playerTrophies), CountSeconds,
                           [this](float value) {
                               // Rounded to the nearest whole number, so float error cannot leave
                               // the final count one short.
                               _currentTrophies = static_cast<int>(std::lround(value));
                               if (playerIndicatorTrophiesText)
                                   playerIndicatorTrophiesText->SetText(std::to_string(_currentTrophies));
                           })
                 .Delay(ClimbDelay)
                 .Ease(Ease::OutExpo);
    // The volley starts right away, not after the climb's delay, so its flight fills the wait.
    StartRoutine(FlyTrophies());
}

Routine LeaguesProgressBarUI::FlyTrophies() {
    // Raised before the check, so listeners hear of the gain even when no trophies can fly.
    OnTrophySpawn.Raise();
    if (!_particlePool || !playerIndicator) co_return;
    Object& layer = *trophiesParticlesContainer;
    const Rect area = layer.transform.LocalRect();
    const glm::vec2 size = area.size;
    for (int i = 0; i < VolleySize; ++i) {
        Image& trophy = _particlePool->Get();
        Transform& moved = trophy.GetObject().transform;
        const glm::vec2 disc = Random::InsideUnitCircle() * SpawnRadius;
        // The start is a random point in a circle centred across the layer, its centre one radius
        // above the lower edge, so no trophy starts below that edge.
        const glm::vec3 start{area.Centre().x + disc.x, area.min.y + SpawnRadius + disc.y, 0};
        // The marker is looked up again for each trophy and converted to the trophy's parent
        // space, so later ones aim at where the climb has brought it. The target is then fixed for
        // the flight, with up to 50 of scatter up or down.
        const glm::vec3 end = moved.Parent()->InverseTransformPoint(playerIndicator->transform.Position()) +
                              glm::vec3(0, Random::Range(-50.f, 50.f), 0);
        // Bends the path to the right: 70% of the way along, pushed aside by 0.3 of the layer's
        // width, which is 300 on a layer 1000 wide.
        const glm::vec3 middle = start + (end - start) * 0.7f + glm::vec3(0.3f * size.x, 0, 0);
        moved.SetLocalPosition(start);
        moved.SetLocalEulerAngles({0, 0, Random::Range(-8.f, 30.f)});
        // A pooled trophy still has the size and opacity its last flight ended with; zeroing both
        // keeps it from flashing at the start point before its tween runs.
        moved.SetLocalScale(glm::vec3(0));
        trophy.color.a = 0;
        // Fade, spin and path share one length and ease, so size and opacity keep pace with the
        // place on the path, and they end together when the trophy goes back to the pool.
        Tweens::Value(0, 1, FlightSeconds, [&trophy](float t) {
            trophy.color.a = AlphaAlongFlight(t);
            trophy.GetObject().transform.SetLocalScale(glm::vec3(ScaleAlongFlight(t)));
        }).Ease(Ease::InCubic);
        Tweens::LocalRotateBy(moved, {0, 0, 1}, Random::Range(-30.f, -10.f), FlightSeconds).Ease(Ease::InCubic);
        Tweens::Path(moved, {start, middle, end}, FlightSeconds, PathType::CatmullRom, true)
            .Ease(Ease::InCubic)
            .OnComplete([this, &trophy] {
                OnTrophyCollected.Raise();
                // Returned only on arrival, since the tweens hold a reference to the trophy until
                // then; releasing it sooner would let another flight take it over midway.
                _particlePool->Release(trophy);
            });
        co_await Wait::Seconds(Random::Range(0.035f, 0.045f));
    }
}

}  // namespace TrophyRoad::UI
