#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "core/design/game_type_serialized.h"
#include "core/saves/savable_scriptable_object.h"
#include "core/saves/serialized_type.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"

class LocalizedLabel;
class Reward;

class UnpackedCard;
namespace TournamentBattle {
enum class BattleMatchResult;
class TournamentBattleCard;
}  // namespace TournamentBattle

namespace GameTasks {

/// An authored daily task, saved by guid: the difficulty under which a day plan draws it, the steps it needs and the
/// reward its claim pays. Shared by the whole run; the concrete kinds below add what they count and how they describe
/// it. A task counts only between `Run` and `Destroy` (the tasks manager calls both), and reports its steps through
/// the tasks manager alone; `Destroy` removes exactly what `Run` added.
class Task : public SavableScriptableObject {
public:
    enum class DifficultyMode : int32_t { Easy = 0, Medium = 1, Hard = 2 };

    DifficultyMode difficulty = DifficultyMode::Easy;
    int32_t amountToComplete = 0;
    std::unique_ptr<::Reward> reward;

    Task();
    /// Only the kinds below are tasks.
    ~Task() override = 0;

    DifficultyMode Difficulty() const { return difficulty; }
    int32_t AmountToComplete() const { return amountToComplete; }
    ::Reward* Reward() const { return reward.get(); }
    /// Grants the reward and makes it happen now; nothing without one.
    void ApplyReward() const;

    /// Whether the row's play button can be pressed.
    virtual bool PlayButtonEnabledCondition() const { return true; }
    virtual void SetDescriptionTxt(LocalizedLabel& label) const = 0;
    virtual AssetReference Icon() const = 0;
    virtual void Run() = 0;
    virtual void Destroy() = 0;
    /// Closes the tasks panel; kinds that lead somewhere go on from there.
    virtual void OnPlayButtonClicked();

    void Fields(Archive& archive) override;
};

/// Counts the levels finished of one mini-game.
class MinigameTask final : public Task {
public:
    GameTypeSerialized minigame;
    LocalizedString descriptionStr;
    void Fields(Archive& archive) override;
    void SetDescriptionTxt(LocalizedLabel& label) const override;
    AssetReference Icon() const override;
    void Run() override;
    void Destroy() override;
    void OnPlayButtonClicked() override;

private:
    void OnGameCompleted();
};

/// The kinds that show an authored icon and description.
class IconTask : public Task {
public:
    AssetReference icon;
    ~IconTask() override = 0;
    AssetReference Icon() const override { return icon; }
    void Fields(Archive& archive) override;
};

/// The kinds that count some of the cards an opened pack reveals: the pack's count is one step, reported when its
/// reveal game completes, and a pack with none that count reports nothing. The description gets the amount.
class PackCardsTask : public IconTask {
public:
    LocalizedString descriptionStr;
    ~PackCardsTask() override = 0;
    void Fields(Archive& archive) override;
    void SetDescriptionTxt(LocalizedLabel& label) const override;
    void Run() override;
    void Destroy() override;

private:
    virtual bool Counts(const UnpackedCard& card) const = 0;
    void OnCardRevealed(UnpackedCard& card);
    void OnPackCompleted();
    int _counter = 0;
};

/// Counts the new cards found in packs.
class NewCardTask final : public PackCardsTask {
private:
    bool Counts(const UnpackedCard& card) const override;
};

/// Counts the duplicate cards found in packs.
class SellXCardsTask final : public PackCardsTask {
private:
    bool Counts(const UnpackedCard& card) const override;
};

/// Counts the packs opened.
class XPacksTask final : public IconTask {
public:
    LocalizedString descriptionStr;
    void Fields(Archive& archive) override;
    void SetDescriptionTxt(LocalizedLabel& label) const override;
    void Run() override;
    void Destroy() override;

private:
    void OnPackCompleted();
};

/// Counts the trophy-road matches won.
class TrophyMatchTask final : public IconTask {
public:
    LocalizedString localizedString;
    void Fields(Archive& archive) override;
    void SetDescriptionTxt(LocalizedLabel& label) const override;
    void Run() override;
    void Destroy() override;
    bool PlayButtonEnabledCondition() const override;
    void OnPlayButtonClicked() override;

private:
    void OnMatchCompleted(TournamentBattle::BattleMatchResult result);
};

/// Counts the opponent's battle cards destroyed.
class DestroyXBattleCards final : public IconTask {
public:
    LocalizedString descriptionLStr;
    void Fields(Archive& archive) override;
    void SetDescriptionTxt(LocalizedLabel& label) const override;
    void Run() override;
    void Destroy() override;
    bool PlayButtonEnabledCondition() const override;

private:
    void OnDie(TournamentBattle::TournamentBattleCard& card);
};

/// Completes when a battle not lost ends with enough of the player's cards left.
class SurviveWithXBattleCards final : public IconTask {
public:
    LocalizedString descriptionLStr;
    void Fields(Archive& archive) override;
    void SetDescriptionTxt(LocalizedLabel& label) const override;
    void Run() override;
    void Destroy() override;
    bool PlayButtonEnabledCondition() const override;

private:
    void OnBattleEnd(TournamentBattle::BattleMatchResult result);
    void OnBattleResult(TournamentBattle::BattleMatchResult result);
    int _cardsLeft = 0;
};

/// How many tasks of one difficulty a plan row draws.
struct DifficultyData {
    Task::DifficultyMode difficultyMode = Task::DifficultyMode::Easy;
    int32_t amount = 0;

    Task::DifficultyMode DifficultyMode() const { return difficultyMode; }
    int32_t Amount() const { return amount; }
    void Fields(Archive& archive);
};

/// One row of a day plan: the task kind it draws and how many of each difficulty.
struct TaskTypeSelector {
    Tools::Serialization::SerializableType::SerializedType<Task> taskType;
    std::vector<DifficultyData> difficulties;

    /// The kind, or none when unset or unknown.
    std::optional<std::type_index> TaskType() const;
    const std::vector<DifficultyData>& Difficulties() const { return difficulties; }
    int TotalAmount() const;
    void Fields(Archive& archive);
};

/// One day plan: its rows in order and the reward for finishing every task of it.
struct DailyTasks {
    std::vector<TaskTypeSelector> dailyTasks;
    std::unique_ptr<::Reward> bestReward;

    DailyTasks();
    DailyTasks(DailyTasks&&) noexcept;
    DailyTasks& operator=(DailyTasks&&) noexcept;
    ~DailyTasks();

    const std::vector<TaskTypeSelector>& DailyTasksTypes() const { return dailyTasks; }
    ::Reward* BestReward() const { return bestReward.get(); }
    void Fields(Archive& archive);
};

/// Names the task classes for the plans' rows, with their bases, so a row can name a kind and the manager can list
/// the kinds.
void RegisterTaskClasses();

}  // namespace GameTasks
