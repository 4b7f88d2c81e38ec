/*
 * Sends an item back through the PoolData given to SetData, and throws when there is none.
 */
#include "core/services/pools/pooled_component.h"

#include <stdexcept>

#include "core/services/pools/pool_data.h"

void PooledComponent::Release() {
    if (!_data) throw std::logic_error("A pooled item with no pool can't be returned");
    _data->Release(*this);
}
