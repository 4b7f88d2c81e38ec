#pragma once

#include <memory>
#include <vector>

#include "core/services/pools/object_pool.h"
#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "modes/ascension/ui/ascension_ui.h"

class Button;
class Image;
class Label;
namespace Kit {
class ProgressBar;
}

namespace Ascension::UI {

class AscensionCardPreviewUI;
class ScoreParticle;

/// The panel of a run under way: the match number, the points won of all there are, the next win's points, the
/// deck with its perks and its power, and the play button that builds the next match. Right after a purchase the new
/// deck is dealt in; after a won match (not the last) the points fly into the bar. Both wait for the panel's next
/// showing when they happen while the screen is closed.
class MainUIModule final : public AscensionUIModule {
public:
    static inline Event<> OnSpawnAnimStart;
    static inline Event<> OnScoreParticlesSpawn;

    Ref<Button> playBtn;
    Ref<LocalizedLabel> matchNumTxt;
    LocalizedString matchNumberLStr;
    Ref<Label> pointsAmountTxt;
    Ref<Label> deckPwrTxt;
    Ref<Label> nextVictoryPointsTxt;
    Ref<Label> scorePointsAnimTxt;
    std::vector<Ref<Image>> perkIcons;
    std::vector<Ref<AscensionCardPreviewUI>> previewCards;
    Ref<CanvasGroup> maskCg;
    Ref<CanvasGroup> deckBackCg;
    Ref<Object> cardsSpawnPos;
    Ref<Kit::ProgressBar> pointsSlider;
    Ref<Image> pointsIconImg;
    Ref<Image> chestIconImg;
    std::function<ScoreParticle&(Object&)> scoreParticle;
    Ref<Object> particlesContainer;
    Ref<Object> spawnParticlesTrans;

    void Setup(AscensionUI& screen) override;
    Routine UpdateModule() override;
    void OnPlayButtonClicked();

private:
    void OnDestroy() override;
    void FillInformation();
    void ShowPoints(int points);
    Routine CardSpawnAnimation();
    Routine PointsAnimation();
    void PulseBar();

    std::unique_ptr<ObjectPool<ScoreParticle>> _pool;
    bool _ascensionBought = false;
    bool _ended = false;
    int _earnedPoints = 0;
};

}  // namespace Ascension::UI
