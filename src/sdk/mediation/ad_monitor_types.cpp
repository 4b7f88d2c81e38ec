/*
 * Keeps the process-wide list of monitor factories in registration order; a name already present
 * is ignored, so the first factory stays.
 */
#include <algorithm>

#include "sdk/mediation/ad_monitors.h"

namespace Kivo::Sdk::Mediation {
namespace {

// Built on first use, so registration works during static initialisation too.
std::vector<AdMonitorTypes::Entry>& Entries() {
    static std::vector<AdMonitorTypes::Entry> entries;
    return entries;
}

}  // namespace

void AdMonitorTypes::Add(std::string name, Factory make) {
    if (std::ranges::any_of(Entries(), [&](const Entry& entry) { return entry.name == name; })) return;
    Entries().push_back({std::move(name), std::move(make)});
}

const std::vector<AdMonitorTypes::Entry>& AdMonitorTypes::All() { return Entries(); }

void AdMonitorTypes::Clear() { Entries().clear(); }

}  // namespace Kivo::Sdk::Mediation
