#include "app/content_check/content_check.h"

#include <fmt/format.h>

#include <set>

#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "core/services/random/random.h"
#include "engine/data/resources.h"

namespace {

// Every authored object lies below this folder of the assets.
constexpr const char* AuthoredRoot = "ScriptableData";
// The odds are measured on draws that repeat from run to run.
constexpr uint64_t CheckSeed = 20261229;

void LoadEverything(ContentContext& context) {
    const std::filesystem::path root = context.assets / AuthoredRoot;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) context.Fault(root.string(), "", error.message(), "a readable folder of authored files");
    std::ranges::sort(files);
    // A broken file fails every file that refers to it, with the same message: it is reported once.
    std::set<std::string> reported;
    for (const auto& file : files) {
        const std::string path = std::filesystem::relative(file, context.assets).replace_extension().generic_string();
        try {
            if (Asset* asset = Resources::LoadAsset(path)) context.objects.push_back(asset);
        } catch (const std::exception& fault) {
            // The message begins with the file that broke, which may be one this file refers to.
            std::string culprit = path + ".json", message = fault.what();
            if (const size_t end = message.find(".json: ");
                message.starts_with(AuthoredRoot) && end != std::string::npos) {
                culprit = message.substr(0, end + 5);
                message.erase(0, end + 7);
            }
            if (reported.insert(culprit + message).second) context.Fault(culprit, "", message, "a file that loads");
        }
    }
}

// Links the catalogue as the card database does when it wakes, so the rules see owners and positions.
bool LinkCatalogue(ContentContext& context) {
    try {
        const auto& sets = GlobalData::Sets();
        for (CardSet* set : sets) set->ResetData();
        for (size_t i = 0; i < sets.size(); ++i) sets[i]->InitializeData(static_cast<int>(i), false);
        return true;
    } catch (const std::exception& fault) {
        // A root that failed to load has been reported with the file that broke it.
        if (context.faults.empty())
            context.Fault(std::string(GlobalData::ResourcePath) + ".json", "", fault.what(), "a catalogue root");
        return false;
    }
}

}  // namespace

std::string ContentFault::Describe() const {
    std::string text = file;
    if (!field.empty()) text += ": " + field;
    if (!found.empty()) text += ": " + found;
    if (!allowed.empty()) text += " (allowed: " + allowed + ")";
    return text;
}

void ContentContext::Fault(const Asset* where, std::string field, std::string found, std::string allowed) {
    Fault(where ? where->AssetPath() + ".json" : std::string("?"), std::move(field), std::move(found),
          std::move(allowed));
}

void ContentContext::Fault(std::string file, std::string field, std::string found, std::string allowed) {
    faults.push_back({std::move(file), std::move(field), std::move(found), std::move(allowed)});
}

std::vector<ContentFault> CheckContent(const std::filesystem::path& assets) {
    ContentContext context{assets, {}, {}};
    Resources::Clear();
    Resources::SetRoot(assets);
    Random::Seed(CheckSeed);
    LoadEverything(context);
    ContentRules::AuthoredFiles(context);
    if (!LinkCatalogue(context)) return context.faults;
    for (auto rule : {ContentRules::Root,
                      ContentRules::Ownership,
                      ContentRules::Variants,
                      ContentRules::Powers,
                      ContentRules::Abilities,
                      ContentRules::Upgrades,
                      ContentRules::Pools,
                      ContentRules::Packs,
                      ContentRules::Odds,
                      ContentRules::Levels,
                      ContentRules::MiniGameSupply,
                      ContentRules::MiniGameLevels,
                      ContentRules::TrophyRoad,
                      ContentRules::CardJamLevels,
                      ContentRules::PhysicalLevels,
                      ContentRules::FindFakeLevels,
                      ContentRules::TypeBattleLevels,
                      ContentRules::Tournaments,
                      ContentRules::Battle,
                      ContentRules::LiveEvents,
                      ContentRules::LiveOps,
                      ContentRules::Ascension}) {
        try {
            rule(context);
        } catch (const std::exception& fault) {
            context.Fault("(catalogue)", "", fault.what(), "data the rules can read");
        }
    }
    return context.faults;
}
