#pragma once

#include <functional>
#include <memory>

#include "ui/popup/popup_priority.h"

class PopupUI;

/// A queued popup: its priority and the builder that sets the window's modules up and shows it. The builder runs
/// each time the request becomes the head of the queue, so a pre-empted popup is built again from the start.
class PopupRequest {
public:
    using Builder = std::function<void(PopupUI&)>;

    PopupRequest(PopupPriority priority, Builder builder) : _priority(priority), _builder(std::move(builder)) {}

    int Priority() const { return static_cast<int>(_priority); }
    const Builder& GetBuilder() const { return _builder; }

private:
    PopupPriority _priority;
    Builder _builder;
};

/// The queue's order: lower priority values first, an absent request before any, and no tie-break (equal
/// priorities compare equal, so a stable sort keeps their arrival order).
struct PopupRequestComparer {
    int Compare(const PopupRequest* x, const PopupRequest* y) const;
    bool operator()(const std::shared_ptr<PopupRequest>& x, const std::shared_ptr<PopupRequest>& y) const {
        return Compare(x.get(), y.get()) < 0;
    }
};
