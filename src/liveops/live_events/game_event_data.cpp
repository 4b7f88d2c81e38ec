/*
 * Implements what the authored live events do when they unlock, and lists the fields each kind
 * loads. Unlocking is split by kind: challenge levels only show a popup, while tournaments first
 * open in the save and show theirs afterwards. The popups are reached through the hooks in
 * `links`, and delayed ones run as coroutines on the component handed to `OnUnlock`. Each `Fields`
 * override calls its parent's first.
 */
#include "liveops/live_events/game_event_data.h"

#include "collection/currencies/currency.h"
#include "collection/rewards/reward.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "modes/tournaments/tournament_data.h"

namespace GameEvents {

namespace {

constexpr float TrophyRoadPopupDelay = 2.f;

}  // namespace

void GameEventData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("analyticsId", analyticsId);
    archive("isTemporary", isTemporary);
    archive("durationInMinutes", durationInMinutes);
    archive("revealCurrency", revealCurrency);
    archive("revealCurrencyAmount", revealCurrencyAmount);
}

ChallengeLevelEventData::ChallengeLevelEventData() = default;
ChallengeLevelEventData::~ChallengeLevelEventData() = default;

LocalizedString ChallengeLevelEventData::DisplayName() const {
    // Settings are looked up by the game's type name, so an event that names no mini-game stops
    // here with an empty title.
    if (IsNull()) return {};
    const GameSettings* settings = GameDesign::GetSettings(game.fullName);
    return settings ? LocalizedString("MiniGames", settings->challengeTitle) : LocalizedString();
}

void ChallengeLevelEventData::OnUnlock(Component&) { ShowUnlockedPopup(); }

void ChallengeLevelEventData::ShowUnlockedPopup() const {
    // Calling an empty std::function throws, so the hook is tested first.
    if (links.challengeLevelUnlockedPopup) links.challengeLevelUnlockedPopup(game.fullName);
}

void ChallengeLevelEventData::Fields(Archive& archive) {
    GameEventData::Fields(archive);
    archive("game", game);
    archive("reward", reward);
}

LocalizedString TournamentEventData::DisplayName() const {
    return tournament ? tournament->displayName : LocalizedString();
}

void TournamentEventData::OnUnlock(Component& context) {
    UnlockTournament();
    CoroutineUtility::FrameDelay(context, [this] { ShowUnlockedPopup(); });
}

void TournamentEventData::UnlockTournament() const {
    if (!tournament) return;
    TournamentSave& save = SaveLoadManager::Instance().tournamentsSave;
    // Several events can name one tournament; the check keeps a later one from unlocking it a
    // second time.
    if (!save.HasUnlocked(*tournament)) save.UnlockTournament(*tournament);
}

void TournamentEventData::ShowUnlockedPopup() const {
    if (tournament && links.tournamentUnlockedPopup) links.tournamentUnlockedPopup(*tournament);
}

void TournamentEventData::Fields(Archive& archive) {
    GameEventData::Fields(archive);
    archive("tournament", tournament);
}

void PRTournamentEventData::Fields(Archive& archive) {
    TournamentEventData::Fields(archive);
    archive("unlockableAt", unlockableAt);
}

void PRChallengeLevelEventData::Fields(Archive& archive) {
    ChallengeLevelEventData::Fields(archive);
    archive("unlockableAt", unlockableAt);
}

void TRTournamentEventData::OnUnlock(Component& context) {
    // Replaces the base version rather than calling it, which would also show the popup one frame
    // later. The tournament itself opens at once; only the popup waits.
    UnlockTournament();
    CoroutineUtility::Delay(context, TrophyRoadPopupDelay, [this] { ShowUnlockedPopup(); });
}

void TRChallengeLevelEventData::OnUnlock(Component& context) {
    // There is no content to open here, so the popup is the whole unlock.
    CoroutineUtility::Delay(context, TrophyRoadPopupDelay, [this] { ShowUnlockedPopup(); });
}

}  // namespace GameEvents
