#include "core/services/util/type_tool.h"

#include "engine/data/archive.h"

const std::type_info* TypeTool::FindTypeByName(std::string_view typeName) {
    if (!Types::IsRegistered(typeName)) return nullptr;
    // The registry keeps factories, not type records: one throwaway instance names the class.
    const auto instance = Types::Create(typeName);
    if (!instance) return nullptr;
    const Serializable& made = *instance;
    return &typeid(made);
}
