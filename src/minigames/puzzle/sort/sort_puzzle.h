#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/services/random/game_util.h"
#include "core/services/random/random.h"
#include "platform/log.h"

/// A stack-sorting puzzle that knows nothing of cards or screens. A level is a list of stacks of elements; every
/// element has a kind (0 .. types - 1) and a payload. A move carries the top run of equal elements of one stack onto
/// another. The model deals a level (a fully random deal checked against validity rules and redealt at most 20
/// times, or a deal built by reverse moves from the solved position), performs moves and tells every payload where
/// it now lies, and answers the win and the no-more-moves questions. A deal that cannot fit its stacks is refused
/// with an error and leaves the previous position alone. Stack ids are indices in `Stacks`; positions count from
/// the bottom; -1 is "no element". Randomness comes from the global generator. Main thread only.
namespace SortGame {

/// What a payload hears: a deal put it somewhere, or a move carried it, `positionInTopGroup` being its index among
/// the elements moved together (0 first: the former top of the source, which lands lowest).
class ISortable {
public:
    virtual ~ISortable() = default;
    virtual void OnStackSet(int stackId, int position) = 0;
    virtual void OnStackChange(int newStackId, int newPosition, int positionInTopGroup) = 0;
};

/// One element: its kind and its payload. Equal elements share a kind; the payload takes no part.
template <class T>
class Element {
public:
    explicit Element(int id) : _id(id) {}

    int Id() const { return _id; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    bool operator==(const Element& other) const { return _id == other._id; }

private:
    int _id;
    T _value{};
};

template <class T>
using ElementPtr = std::shared_ptr<Element<T>>;

template <class T>
class Stack {
public:
    int Capacity;

    /// A copy has the same capacity and the same element objects, in a list of its own.
    explicit Stack(int capacity) : Capacity(capacity) {}

    int Count() const { return static_cast<int>(_elements.size()); }
    int FreeSpace() const { return Capacity - Count(); }
    int TopId() const { return _elements.empty() ? -1 : _elements.back()->Id(); }
    bool Full() const { return Count() >= Capacity; }
    const ElementPtr<T>& operator[](int i) const { return _elements.at(static_cast<size_t>(i)); }

    bool Add(ElementPtr<T> element) {
        if (Full()) return false;
        _elements.push_back(std::move(element));
        return true;
    }

    /// Appends the list in its order, its first entry lowest; refused with an error when it does not fit.
    void AddRange(const std::vector<ElementPtr<T>>& elements) {
        if (FreeSpace() < static_cast<int>(elements.size())) {
            Log::Error("Cannot perform AddRange. Not enough stack capacity.");
            return;
        }
        _elements.insert(_elements.end(), elements.begin(), elements.end());
    }

    /// Removes the top `quantity` elements and returns them in stack order, the lowest first.
    std::vector<ElementPtr<T>> PopTopElements(int quantity) {
        const auto take = static_cast<size_t>(std::clamp(quantity, 0, Count()));
        std::vector<ElementPtr<T>> popped(_elements.end() - static_cast<std::ptrdiff_t>(take), _elements.end());
        _elements.resize(_elements.size() - take);
        return popped;
    }

    /// The top run, the top element first; empty for an empty stack.
    std::vector<ElementPtr<T>> GetTopElements() const {
        std::vector<ElementPtr<T>> run;
        for (auto it = _elements.rbegin(); it != _elements.rend() && (*it)->Id() == TopId(); ++it) run.push_back(*it);
        return run;
    }

    int TopRunLength() const { return static_cast<int>(GetTopElements().size()); }

    void Clear() { _elements.clear(); }

private:
    std::vector<ElementPtr<T>> _elements;
};

/// The puzzle over payloads of type `T`, a pointer-like handle to an `ISortable` (or null: a payload is told only
/// when it exists).
template <class T>
class SortGame {
public:
    static constexpr int MaxDeals = 20;

    std::vector<Stack<T>> Stacks;

    int NumberOfStacks() const { return static_cast<int>(Stacks.size()); }
    int ElementsPerType() const { return _elementsPerType; }
    int NumberOfTypes() const { return _numberOfTypes; }

    static bool Fits(int numberOfStacks, int elementsPerType, int stackCapacity, int numberOfTypes) {
        return numberOfStacks > 0 && elementsPerType >= 0 && numberOfTypes >= 0 &&
               numberOfStacks * stackCapacity >= numberOfTypes * elementsPerType;
    }

    /// The fully random deal; false, with an error and nothing changed, when the elements cannot fit the stacks.
    bool CreateFullyRandom(int numberOfStacks, int elementsPerType, int stackCapacity,
                           const std::function<T(int)>& elementConstructor, int numberOfTypes) {
        if (!Fits(numberOfStacks, elementsPerType, stackCapacity, numberOfTypes)) {
            Log::Error("Refused a sort deal of {} kinds of {} into {} stacks of {}", numberOfTypes, elementsPerType,
                       numberOfStacks, stackCapacity);
            return false;
        }
        Begin(numberOfStacks, elementsPerType, stackCapacity, numberOfTypes);
        std::vector<int> ids;
        for (int kind = 0; kind < numberOfTypes; ++kind) ids.insert(ids.end(), elementsPerType, kind);
        for (int deal = 0; deal < MaxDeals; ++deal) {
            for (Stack<T>& stack : Stacks) stack.Clear();
            GameUtil::Shuffle(ids);
            for (int id : ids) Place(std::make_shared<Element<T>>(id));
            if (ValidDeal()) break;
        }
        for (int s = 0; s < NumberOfStacks(); ++s)
            for (int p = 0; p < Stacks[s].Count(); ++p) {
                const ElementPtr<T>& element = Stacks[s][p];
                element->SetValue(elementConstructor(element->Id()));
                if (element->Value()) element->Value()->OnStackSet(s, p);
            }
        _startStacks = Stacks;
        return true;
    }

    /// The reverse-move deal: every kind on a stack of its own, then up to `shuffleSteps` reverse moves. Refused
    /// like the random deal when there are fewer stacks than kinds or a kind overflows a stack.
    bool CreateRandom(int numberOfStacks, int elementsPerType, int stackCapacity,
                      const std::function<T(int)>& elementConstructor, int numberOfTypes, int shuffleSteps) {
        if (numberOfStacks < numberOfTypes || stackCapacity < elementsPerType ||
            !Fits(numberOfStacks, elementsPerType, stackCapacity, numberOfTypes)) {
            Log::Error("Refused a solved sort deal of {} kinds of {} into {} stacks of {}", numberOfTypes,
                       elementsPerType, numberOfStacks, stackCapacity);
            return false;
        }
        Begin(numberOfStacks, elementsPerType, stackCapacity, numberOfTypes);
        for (int kind = 0; kind < numberOfTypes; ++kind)
            for (int i = 0; i < elementsPerType; ++i) {
                auto element = std::make_shared<Element<T>>(kind);
                element->SetValue(elementConstructor(kind));
                Stacks[kind].Add(element);
            }
        Shuffle(shuffleSteps);
        for (int s = 0; s < NumberOfStacks(); ++s)
            for (int p = 0; p < Stacks[s].Count(); ++p)
                if (const T& value = Stacks[s][p]->Value()) value->OnStackSet(s, p);
        _startStacks = Stacks;
        return true;
    }

    static std::vector<int> Indexes(int count) {
        std::vector<int> indexes(static_cast<size_t>(std::max(0, count)));
        for (int i = 0; i < count; ++i) indexes[i] = i;
        return indexes;
    }

    /// Up to `shuffleSteps` reverse moves, each leaving part of a run behind and never landing on its own kind.
    void Shuffle(int shuffleSteps) {
        for (int step = 0; step < shuffleSteps; ++step)
            if (!ReverseMove()) {
                Log::Info("Shuffle completed at step {}.", step);
                return;
            }
    }

    /// The position as dealt again, with the same payloads; no payload is told.
    void Restart() { Stacks = _startStacks; }

    /// The colour rule: onto an empty stack, or onto the same kind.
    static bool CanMove(int fromId, int toId) {
        if (fromId == -1) Log::Error("fromId cannot be -1");
        return toId == -1 || fromId == toId;
    }

    /// Carries as much of the source's top run as the target has room for; true when anything moved.
    bool Move(int stackFromId, int stackToId, bool checkIfSameColor) {
        Stack<T>& from = Stacks.at(static_cast<size_t>(stackFromId));
        Stack<T>& to = Stacks.at(static_cast<size_t>(stackToId));
        if (checkIfSameColor && !CanMove(from.TopId(), to.TopId())) return false;
        const int quantity = std::min(from.TopRunLength(), to.FreeSpace());
        if (quantity <= 0 || stackFromId == stackToId) return false;
        std::vector<ElementPtr<T>> moved = from.PopTopElements(quantity);
        std::ranges::reverse(moved);
        to.AddRange(moved);
        for (int i = 0; i < quantity; ++i)
            if (const T& value = moved[i]->Value()) value->OnStackChange(stackToId, to.Count() - quantity + i, i);
        return true;
    }

    /// Every top run is empty or complete.
    bool CheckWin() const {
        return std::ranges::all_of(Stacks, [this](const Stack<T>& s) {
            const int run = s.TopRunLength();
            return run == 0 || run >= _elementsPerType;
        });
    }

    /// No useful move is left: with the colour rule, no whole top run fits anywhere that changes something.
    bool CheckNoMoreMoves() const {
        for (int s = 0; s < NumberOfStacks(); ++s) {
            const Stack<T>& source = Stacks[s];
            if (source.Count() == 0) continue;
            const int run = source.TopRunLength();
            for (int t = 0; t < NumberOfStacks(); ++t) {
                if (t == s) continue;
                const Stack<T>& target = Stacks[t];
                if (!CanMove(source.TopId(), target.TopId())) continue;
                if (target.Count() == 0 && run == source.Count() && source.Capacity >= target.Capacity) continue;
                if (target.FreeSpace() >= run) return false;
            }
        }
        return true;
    }

private:
    void Begin(int numberOfStacks, int elementsPerType, int stackCapacity, int numberOfTypes) {
        _numberOfTypes = numberOfTypes;
        _elementsPerType = elementsPerType;
        Stacks.assign(static_cast<size_t>(numberOfStacks), Stack<T>(stackCapacity));
    }

    /// Half the time a random stack, otherwise the lowest (the first of equals); a full one is drawn again.
    void Place(ElementPtr<T> element) {
        for (;;) {
            const float r = Random::Value();
            size_t candidate = 0;
            if (r < 0.5f) {
                candidate = static_cast<size_t>(Random::Range(0, NumberOfStacks()));
            } else {
                for (size_t i = 1; i < Stacks.size(); ++i)
                    if (Stacks[i].Count() < Stacks[candidate].Count()) candidate = i;
            }
            if (Stacks[candidate].Add(element)) return;
        }
    }

    /// No empty stack, no run of `elementsPerType - 1` alike anywhere, and two stacks show different tops.
    bool ValidDeal() const {
        bool differentTops = false;
        for (const Stack<T>& stack : Stacks) {
            if (stack.Count() == 0) return false;
            if (stack.TopId() != Stacks.front().TopId()) differentTops = true;
            int run = 0;
            for (int p = 0; p < stack.Count(); ++p) {
                run = p > 0 && stack[p]->Id() == stack[p - 1]->Id() ? run + 1 : 1;
                if (run >= _elementsPerType - 1) return false;
            }
        }
        return differentTops;
    }

    bool ReverseMove() {
        std::vector<int> order = Indexes(NumberOfStacks());
        GameUtil::Shuffle(order);
        for (int s : order) {
            Stack<T>& source = Stacks[s];
            for (int quantity = source.TopRunLength() - 1; quantity >= 1; --quantity) {
                std::vector<int> others = Indexes(NumberOfStacks());
                others.erase(others.begin() + s);
                GameUtil::Shuffle(others);
                Stack<T>* target = nullptr;
                for (int o : others) {
                    Stack<T>& candidate = Stacks[o];
                    if (candidate.FreeSpace() < quantity || candidate.TopId() == source.TopId()) continue;
                    if (!target || candidate.TopRunLength() < target->TopRunLength()) target = &candidate;
                }
                if (target) {
                    target->AddRange(source.PopTopElements(quantity));
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<Stack<T>> _startStacks;
    int _numberOfTypes = 0;
    int _elementsPerType = 0;
};

}  // namespace SortGame
