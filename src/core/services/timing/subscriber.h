#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// Holds callbacks without arguments and calls each once, in the order added, when it is destroyed (or when
/// `UnsubscribeAll` is called), so teardown that several owners register runs with this object. A callback already
/// held (the same owner and member, or the same function) is not added again; the set is never emptied.
class Subscriber : public Component {
public:
    template <class Owner>
    void AddListener(Owner* owner, void (Owner::*member)()) {
        Key key{};
        std::memcpy(key.data(), &member, sizeof(member));
        Add(owner, key, [owner, member] { (owner->*member)(); });
    }

    void AddListener(void (*callback)()) { Add(reinterpret_cast<const void*>(callback), {}, callback); }

    void UnsubscribeAll();

    size_t Count() const { return _callbacks.size(); }

protected:
    void OnDestroy() override { UnsubscribeAll(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Held {
        const void* owner;
        Key member;
        std::function<void()> call;
    };

    void Add(const void* owner, const Key& member, std::function<void()> call);

    std::vector<Held> _callbacks;
};
