/*
 * Queues the rewarded video offers, whose builders share one shape: texts, a picture, a button
 * that plays the placement's video, and a way to decline. The challenge level and the super pack
 * continue the game from their own `NoThanks`, while the other two pass empty callbacks and leave
 * the game where it is. Builders capture `this` and the pack or settings without copying them, so
 * these must live until the popup is built.
 */
#include "ui/popup/templates/video_offer_templates.h"

#include "collection/catalogue/card_pack_data.h"
#include "core/design/game_design.h"
#include "core/design/game_settings.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "platform/log.h"
#include "ui/popup/popup_ui.h"
#include "ui/popup/templates/template_steps.h"

namespace UI::Popup::Templates {

using namespace Steps;

namespace {

/// The mini-game played next, by its state's type name; empty before any is unlocked.
std::string CurrentGameType() {
    const MinigamesSave& save = SaveLoadManager::Instance().minigamesSave;
    // A negative index turns into a huge unsigned number, so the single comparison below rejects
    // it along with an index past the end.
    const auto index = static_cast<size_t>(save.currentGameIdx);
    return index < save.gamesProgress.size() ? save.gamesProgress[index].minigameTypeName : std::string();
}

}  // namespace

void RVChallengeLevelTemplate::Request() {
    Suggest(Placement);
    const GameSettings* settings = GameDesign::GetSettings(CurrentGameType());
    // The builder dereferences the settings, so an unknown game is logged and no popup is queued.
    if (!settings) {
        Log::Error("RVChallengeLevelTemplate: no settings for the game {}", CurrentGameType());
        return;
    }
    PopupUI::AddRequest(PopupPriority::None, [this, settings](PopupUI& window) {
        H1(window, h1Text, Colour::Yellow);
        H2(window, GameText(settings->challengeTitle));
        Image(window, SpriteAt(settings->challengeLevelImage));
        Confirm(window, buttonText, [] { Video(Placement); }, true);
        // Running out of time and declining share one callback, so both lead to the normal level.
        Timer(window, &RVChallengeLevelTemplate::NoThanks);
        // The qualifier is needed: inside this class the plain name finds the static member, which
        // hides the step of the same name.
        Steps::NoThanks(window, &RVChallengeLevelTemplate::NoThanks, 3);
        window.Show();
    });
}

// Reads the current game from the save again when called, not the one the popup was built with.
void RVChallengeLevelTemplate::NoThanks() { GameStateManager::SetStateWithTransition(CurrentGameType()); }

void RVSuperPackTemplate::Request(const CardPackData& packData) {
    Suggest(Placement);
    PopupUI::AddRequest(PopupPriority::None, [this, &packData](PopupUI& window) {
        H1(window, h1Text, Colour::Yellow);
        H2(window, h2Text, {packData.displayName});
        Image(window, SpriteAt(packData.Graphics.PreviewImage));
        Confirm(window, buttonText, [] { Video(Placement); }, true);
        Timer(window, &RVSuperPackTemplate::NoThanks);
        Steps::NoThanks(window, &RVSuperPackTemplate::NoThanks, 3);
        window.Show();
    });
}

// Where the game goes next is decided behind the link; with none set, declining changes no state.
void RVSuperPackTemplate::NoThanks() {
    if (const auto& next = GameStateManager::links.goToNextState) next();
}

void RVTrophyRoadSuperPackTemplate::Request(const CardPackData& cardPack) {
    Suggest(Placement);
    PopupUI::AddRequest(PopupPriority::None, [this, &cardPack](PopupUI& window) {
        H1(window, h1Text, Colour::Yellow);
        H2(window, h2Text, {cardPack.displayName});
        Image(window, SpriteAt(cardPack.Graphics.PreviewImage));
        Confirm(window, buttonText, [] { Video(Placement); }, true);
        // Nothing has to follow a refusal here, so both callbacks are empty, and the decline step
        // gets a delay of 0 instead of 3.
        Timer(window, {});
        Steps::NoThanks(window, {}, 0);
        window.Show();
    });
}

// The one offer here without a countdown: it adds no `Timer`, so time alone does not decline it.
void RVRefreshDailyTasksTemplate::Request() {
    Suggest(Placement);
    PopupUI::AddRequest(PopupPriority::None, [this](PopupUI& window) {
        H1(window, h1Text, Colour::Yellow);
        H2(window, description);
        if (image) Image(window, image);
        Confirm(window, buttonText, [] { Video(Placement); }, true);
        Steps::NoThanks(window, {}, 0);
        window.Show();
    });
}

}  // namespace UI::Popup::Templates
