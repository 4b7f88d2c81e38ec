/*
 * Gives features one static call per popup kind and keeps a template object for each kind behind
 * it. The constructor creates the templates and fills in their fixed texts and pictures; a call
 * then looks up the live helper and passes its arguments to the matching template's Request. The
 * helper is found through one static pointer, set in Awake and cleared on destruction, so a
 * request outside that span is logged and dropped.
 */
#include "ui/popup/popup_requests_helper.h"

#include "platform/log.h"
#include "ui/kit/icons.h"
#include "ui/popup/popup_strings.h"
#include "ui/popup/templates/battle_templates.h"
#include "ui/popup/templates/reward_templates.h"
#include "ui/popup/templates/unlock_templates.h"
#include "ui/popup/templates/video_offer_templates.h"

namespace UI::Popup {

using PopupStrings::Text;
using namespace Templates;

// The header only forward-declares the templates, so this constructor and the destructor must be
// defined here, where the included headers make the types complete for unique_ptr. The lucky
// card's template lives in the global namespace, unlike the others, hence its leading colons.
PopupRequestsHelper::PopupRequestsHelper()
    : nextGameToUnlock(std::make_unique<NextGameToUnlockTemplate>()),
      gameUnlocked(std::make_unique<GameUnlockedTemplate>()),
      rvChallengeLevel(std::make_unique<RVChallengeLevelTemplate>()),
      luckySpinCardReward(std::make_unique<::LuckySpinCardRewardTemplate>()),
      promoBox(std::make_unique<PromoBoxTemplate>()),
      packPoolUnlocked(std::make_unique<PackPoolUnlockedTemplate>()),
      rvSuperPack(std::make_unique<RVSuperPackTemplate>()),
      setCompleted(std::make_unique<SetCompletedTemplate>()),
      setUnlocked(std::make_unique<SetUnlockedTemplate>()),
      buildUpdateReward(std::make_unique<BuildUpdateRewardTemplate>()),
      reward(std::make_unique<RewardTemplate>()),
      matchLose(std::make_unique<MatchLoseTemplate>()),
      trophyRoadUnlocked(std::make_unique<TrophyRoadUnlockedTemplate>()),
      trophyRoadReached(std::make_unique<TrophyRoadReachedTemplate>()),
      challengeLevelTierLocked(std::make_unique<ChallengeLevelTierLockedTemplate>()),
      challengeLevelTierUnlocked(std::make_unique<ChallengeLevelTierUnlockedTemplate>()),
      tournamentTierUnlocked(std::make_unique<TournamentTierUnlockedTemplate>()),
      challengeMatch(std::make_unique<ChallengeMatchTemplate>()),
      rvChallengeMatch(std::make_unique<RVChallengeMatchTemplate>()),
      rVTrophyRoadSuperPackTemplate(std::make_unique<RVTrophyRoadSuperPackTemplate>()),
      rvRefreshDailyTasksTemplate(std::make_unique<RVRefreshDailyTasksTemplate>()),
      onboardingMessage(std::make_unique<OnboardingMessageTemplate>()),
      simpleMessageTemplate(std::make_unique<SimpleMessageTemplate>()) {
    // These labels are shared by several templates. The brace lists below give a template its
    // values by position, so their order must follow that template's own declaration; two texts in
    // the wrong order would still compile and show up only on screen.
    const LocalizedString ok = Text("ok"), collect = Text("collect"), play = Text("play");
    *nextGameToUnlock = {Text("nextGame.title"), ok};
    *gameUnlocked = {Text("gameUnlocked.title"), play};
    *rvChallengeLevel = {Text("challengeLevel.title"), Text("challengeLevel.button")};
    luckySpinCardReward->h1Text = Text("luckyCard.title");
    luckySpinCardReward->h2Text = Text("luckyCard.message");
    luckySpinCardReward->additionalTxt = Text("luckyCard.another");
    luckySpinCardReward->claimAnotherBtnTxt = Text("luckyCard.anotherButton");
    // This popup's confirming button carries the collect label, although its field is called
    // okText.
    luckySpinCardReward->okText = collect;
    *promoBox = {Text("promoBox.title"), Text("promoBox.message"), ok};
    *packPoolUnlocked = {Text("packPool.title"), ok};
    *rvSuperPack = {Text("superPack.title"), Text("superPack.message"), Text("superPack.button")};
    setCompleted->h1Text = Text("setCompleted.title");
    setCompleted->h2SetCompletedText = Text("setCompleted.done");
    setCompleted->h2SetAlmostCompletedText = Text("setCompleted.almost");
    setCompleted->buttonText = ok;
    // The icons are appended, so their order here is their order in the template's list.
    for (const Kit::Icon icon : {Kit::Icon::Shop, Kit::Icon::Play, Kit::Icon::Battle, Kit::Icon::Gift})
        setCompleted->activitiesIcons.push_back(Kit::SpriteOf(icon));
    *setUnlocked = {Text("setUnlocked.title"), ok};
    *buildUpdateReward = {Text("updateReward.title"), Text("updateReward.message"), collect};
    *reward = {Text("reward.title"), Text("reward.message"), Text("reward.double"), collect};
    matchLose->h1Text = Text("matchLose.title");
    matchLose->buttonText = ok;
    matchLose->image = Kit::SpriteOf(Kit::Icon::Battle);
    *trophyRoadUnlocked = {Text("trophyRoadUnlocked.title"), Text("trophyRoadUnlocked.message"), ok};
    *trophyRoadReached = {Text("trophyRoadReached.title"), Text("trophyRoadReached.message"), ok};
    *challengeLevelTierLocked = {Text("tierLocked.message"), ok};
    *challengeLevelTierUnlocked = {Text("challengeTier.title"), play};
    *tournamentTierUnlocked = {Text("tournamentTier.title"), Text("tournamentTier.message"), play};
    *challengeMatch = {Text("challengeMatch.title"), Text("challengeMatch.free")};
    *rvChallengeMatch = {Text("challengeMatch.title"), Text("challengeMatch.video")};
    *rVTrophyRoadSuperPackTemplate = {Text("roadSuperPack.title"), Text("roadSuperPack.message"),
                                      Text("superPack.button")};
    rvRefreshDailyTasksTemplate->h1Text = Text("refreshTasks.title");
    rvRefreshDailyTasksTemplate->description = Text("refreshTasks.message");
    rvRefreshDailyTasksTemplate->buttonText = Text("refreshTasks.button");
    rvRefreshDailyTasksTemplate->image = Kit::SpriteOf(Kit::Icon::Star);
    *onboardingMessage = {Text("onboarding.title"), Text("onboarding.message"), ok};
    // Only the button's label is fixed; the title, message and picture come with each
    // SimpleMessage call.
    simpleMessageTemplate->buttonText = ok;
}

PopupRequestsHelper::~PopupRequestsHelper() {
    // Another helper may have woken since and taken over the pointer; without this test,
    // destroying the older one would cut off the newer.
    if (_instance == this) _instance = nullptr;
}

// The last helper to wake is the one that serves requests.
void PopupRequestsHelper::Awake() { _instance = this; }

// Requests are refused from here on, even if the object itself is freed later. The destructor
// repeats the step, which does no harm once the pointer is cleared or belongs to another helper.
void PopupRequestsHelper::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Every request below goes through here and tests the result, so a missing helper costs a log
// entry and the popup but does not dereference null. Exists() answers the same question without
// logging.
PopupRequestsHelper* PopupRequestsHelper::Helper() {
    if (!_instance) Log::Error("PopupRequestsHelper: no popup templates in the scene");
    return _instance;
}

void PopupRequestsHelper::NextGameToUnlock(const GameSettings& gameSettings) {
    if (auto* helper = Helper()) helper->nextGameToUnlock->Request(gameSettings);
}
// If there is no helper, the callback is destroyed without being run, so a caller that continues
// its flow in a callback should check Exists() first. The same holds for the other calls that take
// one.
void PopupRequestsHelper::GameUnlocked(const GameSettings& gameSettings, Callback callback) {
    if (auto* helper = Helper()) helper->gameUnlocked->Request(gameSettings, std::move(callback));
}
void PopupRequestsHelper::RVChallengeLevel() {
    if (auto* helper = Helper()) helper->rvChallengeLevel->Request();
}
void PopupRequestsHelper::PromoBox(const PromoBoxData& promoBoxData) {
    if (auto* helper = Helper()) helper->promoBox->Request(promoBoxData);
}
void PopupRequestsHelper::PackPoolUnlocked(const PackPool& packPool) {
    if (auto* helper = Helper()) helper->packPoolUnlocked->Request(packPool);
}
void PopupRequestsHelper::RVSuperPack(const CardPackData& packData) {
    if (auto* helper = Helper()) helper->rvSuperPack->Request(packData);
}
// No set is passed in: the popup speaks of the one before the saved current set, so this call
// belongs after the move to the new set.
void PopupRequestsHelper::SetCompleted() {
    if (auto* helper = Helper()) helper->setCompleted->Request();
}
// Served by the template named setUnlocked, without the "New".
void PopupRequestsHelper::NewSetUnlocked() {
    if (auto* helper = Helper()) helper->setUnlocked->Request();
}
// Inside this class plain Reward names the static method below, so the reward type needs its
// leading colons. The shared pointer is moved along, which hands over this call's share of the
// reward while the caller's own copy stays valid.
void PopupRequestsHelper::BuildUpdateReward(std::shared_ptr<::Reward> reward) {
    if (auto* helper = Helper()) helper->buildUpdateReward->Request(std::move(reward));
}
// The parameter has the same name as the template member, which is reached through the helper and
// so is not confused with it.
void PopupRequestsHelper::Reward(std::shared_ptr<::Reward> reward, Callback okCallback) {
    if (auto* helper = Helper()) helper->reward->Request(std::move(reward), std::move(okCallback));
}
void PopupRequestsHelper::MatchLose(Callback callback) {
    if (auto* helper = Helper()) helper->matchLose->Request(std::move(callback));
}
void PopupRequestsHelper::TrophyRoadUnlocked(const TrophyRoad::TrophyRoadLeagueData& leagueData) {
    if (auto* helper = Helper()) helper->trophyRoadUnlocked->Request(leagueData);
}
void PopupRequestsHelper::TrophyRoadReached(const TrophyRoad::TrophyRoadLeagueData& leagueData) {
    if (auto* helper = Helper()) helper->trophyRoadReached->Request(leagueData);
}
// The title may be localised or plain and is taken by value, so the caller's text need not outlive
// the call.
void PopupRequestsHelper::ChallengeLevelTierLocked(VariableString title, int trophiesRequired) {
    if (auto* helper = Helper()) helper->challengeLevelTierLocked->Request(std::move(title), trophiesRequired);
}
// The name is passed on as a view, not a copy, so the text behind it must stay alive at least
// until Request returns.
void PopupRequestsHelper::ChallengeLevelTierUnlocked(std::string_view gameType) {
    if (auto* helper = Helper()) helper->challengeLevelTierUnlocked->Request(gameType);
}
void PopupRequestsHelper::TournamentTierUnlocked(const Tournaments::TournamentData& tournament) {
    if (auto* helper = Helper()) helper->tournamentTierUnlocked->Request(tournament);
}
// The gallery's ChallengeFree sample passes false for the flag and its ChallengePaid sample passes
// true.
void PopupRequestsHelper::ChallengeMatch(bool firstChallengeMatchDone, Callback action) {
    if (auto* helper = Helper()) helper->challengeMatch->Request(firstChallengeMatchDone, std::move(action));
}
// Both callbacks have the same type, so the compiler cannot catch a swap: the one for buying comes
// first, the one for declining second.
void PopupRequestsHelper::RVChallengeMatch(Callback buyCallback, Callback noThxCallback) {
    if (auto* helper = Helper()) helper->rvChallengeMatch->Request(std::move(buyCallback), std::move(noThxCallback));
}
void PopupRequestsHelper::RVTrophyRoadSuperpack(const CardPackData& cardPack) {
    if (auto* helper = Helper()) helper->rVTrophyRoadSuperPackTemplate->Request(cardPack);
}
void PopupRequestsHelper::RVRefreshDailyTasks() {
    if (auto* helper = Helper()) helper->rvRefreshDailyTasksTemplate->Request();
}
void PopupRequestsHelper::OnboardingMessage() {
    if (auto* helper = Helper()) helper->onboardingMessage->Request();
}
// As with Reward, the method hides the class of the same name, and the colons reach the class.
void PopupRequestsHelper::LuckySpinCardReward(std::shared_ptr<::LuckySpinCardReward> cardRew) {
    if (auto* helper = Helper()) helper->luckySpinCardReward->Request(std::move(cardRew));
}
// The texts and the callback are moved into the request, but the picture is a bare pointer that
// passes no ownership, so the sprite must stay alive for as long as the popup can still be shown.
void PopupRequestsHelper::SimpleMessage(LocalizedString h1, LocalizedString message, const Sprite* image,
                                        Callback okAction) {
    if (auto* helper = Helper())
        helper->simpleMessageTemplate->Request(std::move(h1), std::move(message), image, std::move(okAction));
}

}  // namespace UI::Popup
