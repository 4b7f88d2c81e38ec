/*
 * Writes the small set of authored JSON objects that the feature tests load: design settings, card
 * sets, leagues, events, a tournament and a daily task. The objects refer to one another by
 * resource path, so a league tier leads to an event and the event to its tournament. A reward type
 * made for the tests is registered under its own name so the tournament's matches can carry it.
 * Derived fixtures may write a path again to replace an object before it is loaded.
 */
#include "liveops/feature_world.h"

#include "collection/rewards/reward.h"

namespace {

/// A reward with a plain name, so its text needs no string table.
class PlainReward final : public Reward {
public:
    // Serves as the display name and is filled from the reward's JSON, for example "Gems" with an
    // amount of 5.
    std::string text;
    int amount = 1;

    int Amount() const override { return amount; }
    VariableString DisplayName() const override { return text; }
    AssetReference Icon() const override { return {}; }
    // Applying and claiming do nothing, so a reward handed out in a test leaves the saves as they
    // were.
    void Apply() override {}
    void Claim() override {}
    void Fields(Archive& archive) override {
        archive("text", text);
        archive("amount", amount);
    }
};

}  // namespace

void FeatureWorldTest::SetUp() {
    AuthoredWorldTest::SetUp();
    // The type name has to be known before a tournament or event whose reward says "PlainReward"
    // is loaded.
    Types::Register<PlainReward>("PlainReward");
    Write("ScriptableData/GameDesign",
          R"({"type": "GameDesign", "trophyRoadSettings": "ScriptableData/Design/Trophy Road"})");
    Write("ScriptableData/Design/Trophy Road",
          R"({"type": "TrophyRoadSettings", "winTrophiesReward": 50, "drawTrophiesReward": 30})");
    Write("ScriptableData/Global Data",
          R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/First", "ScriptableData/Sets/Second"]})");
    Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first"})");
    Write("ScriptableData/Sets/Second", R"({"type": "CardSet", "guid": "set-second"})");
    // This challenge tier deliberately names no event, and the event manager's tests expect it to
    // be logged and left out. Gold is also written before Bronze, although it needs more trophies.
    Write("ScriptableData/TrophyRoad/Gold League", R"({"type": "TrophyRoadLeagueData", "guid": "league-gold",
        "analyticsId": "gold", "trophiesRequired": 1000,
        "tiers": [{"type": "ChallengeLevelTier", "guid": "tier-challenge", "trophiesRequired": 1400}]})");
    Write("ScriptableData/TrophyRoad/Bronze League", R"({"type": "TrophyRoadLeagueData", "guid": "league-bronze",
        "analyticsId": "bronze", "trophiesRequired": 0, "tiers": [{"type": "TournamentTier", "guid": "tier-cup",
        "trophiesRequired": 200, "tournamentEvent": "ScriptableData/GameEvents/Cup Road"}]})");
    Write("ScriptableData/GameEvents/Cup Road", R"({"type": "TRTournamentEventData", "guid": "event-cup-road",
        "analyticsId": "cup_road", "tournament": "ScriptableData/Tournaments/Spring Cup"})");
    // Two matches make this cup finished after two completions, a number the event tests count on.
    // One match names its opponent and the other gives a desired power.
    Write("ScriptableData/Tournaments/Spring Cup", R"({"type": "TournamentData", "guid": "cup-spring",
        "analyticsId": "spring", "trophyRoadGlowColor": {"x": 1, "y": 0.5, "z": 0, "w": 1}, "matches": [
        {"reward": {"type": "PlainReward", "text": "Gems", "amount": 5}, "opponentName": "Mira"},
        {"reward": {"type": "PlainReward", "text": "Coins", "amount": 40}, "opponentDesiredPower": 90}]})");
    Write("ScriptableData/GameEvents/Cup Event", R"({"type": "PRTournamentEventData", "guid": "event-cup",
        "analyticsId": "cup_event", "isTemporary": true, "durationInMinutes": 60, "revealCurrencyAmount": 10,
        "tournament": "ScriptableData/Tournaments/Spring Cup"})");
    Write("ScriptableData/GameEvents/Lost Event", R"({"type": "TRTournamentEventData", "guid": "event-lost"})");
    Write("ScriptableData/Game Tasks/Open Packs",
          R"({"type": "XPacksTask", "guid": "task-packs", "difficulty": 1, "amountToComplete": 2})");
}

// Writes the first set again with the same guid and a pool added. It has to run before the set is
// loaded, as an object already read would not have the pool.
void FeatureWorldTest::WriteMeadowPool() const {
    Write("ScriptableData/Sets/First",
          R"({"type": "CardSet", "guid": "set-first", "packPools": ["ScriptableData/PackPools/Meadow"]})");
    Write("ScriptableData/PackPools/Meadow", R"({"type": "PackPool", "guid": "pool-meadow", "packsAmount": 12})");
}
