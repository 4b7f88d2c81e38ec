/*
 * Keeps the requests in a sorted vector whose front is the popup on screen, and fills the window
 * by running that front's builder. Adding a new front and completing the old one both lead to
 * BuildHead; the builder then calls back into the window to set up modules and to Show it. Hide
 * blanks the modules and the canvas before it drops the front, because the next builder may run
 * inside that same call and switch the canvas on again.
 */
#include "ui/popup/popup_ui.h"

#include <algorithm>

#include "engine/data/archive.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "platform/log.h"
#include "ui/popup/modules/button_modules.h"
#include "ui/popup/modules/picture_modules.h"

std::string PopupTypeName(const std::type_info& type) { return Types::Readable(type); }

// With values 2 and 5 queued, a new 2 lands between them and waits, while a new 1 becomes the
// front and is built at once, as is the first request on an empty queue. Without a window the
// request is dropped, not kept for later.
void PopupUI::AddRequest(PopupPriority priority, PopupBuilder builder) {
    Log::Info("ADD Request {}", NameOf(priority));
    if (!_instance) {
        Log::Error("PopupUI: no popup window in the scene");
        return;
    }
    PopupUI& window = *_instance;
    auto request = std::make_shared<PopupRequest>(priority, std::move(builder));
    // Inserted after every request it does not sort before, so equal priorities keep their arrival order.
    const auto place =
        std::upper_bound(window._requests.begin(), window._requests.end(), request, window._requestComparer);
    window._requests.insert(place, std::move(request));
    if (window._requests.front() == window._currentRequest) return;
    Log::Info("SWITCH");
    // The pre-empted popup's modules are hidden first, so those the new builder leaves out do not
    // stay on screen.
    window.ResetModules();
    window.BuildHead();
}

bool PopupUI::HasRequests() { return _instance && !_instance->_requests.empty(); }

void PopupUI::Hide() {
    if (!_instance) return;
    _instance->ResetModules();
    _instance->_canvas->SetEnabled(false);
    CompleteCurrentRequest();
}

void PopupUI::CompleteCurrentRequest() {
    Log::Info("COMPLETE CURRENT REQUEST");
    if (!_instance || _instance->_requests.empty()) return;
    PopupUI& window = *_instance;
    window._requests.erase(window._requests.begin());
    if (window._requests.empty()) {
        window._currentRequest.reset();
        return;
    }
    window.BuildHead();
}

void PopupUI::Show() {
    GetModule<DisplayImageModule>().Show();
    _canvas->SetEnabled(true);
    Object& body = *popup;
    body.transform.SetLocalScale({0, 0, 0});
    // A sequence still running from the previous popup would go on scaling the same body.
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    // The backdrop holds its dim, so the board does not flash between two popups that follow each other.
    _sequence.Append(Tweens::Fade(*backdrop, _startFade, showTime));
    _sequence.Join(Tweens::Scale(body.transform, 1.f, showTime).Ease(Ease::OutSine));
    _sequence.Append(GetModule<ConfirmButtonModule>().Show());
    _sequence.Join(GetModule<RewardedVideoButtonModule>().Show());
    _sequence.Append(GetModule<NoThanksModule>().Show());
}

void PopupUI::Awake() {
    _instance = this;
    _canvas = &GetObject().Require<Canvas>();
    _startFade = backdrop->color.a;
    _canvas->SetEnabled(false);
    for (const auto& component : GetObject().Components()) {
        Component& candidate = *component;
        auto* module = dynamic_cast<IPopupModule*>(&candidate);
        if (!module) continue;
        const std::type_index type(typeid(candidate));
        // The first component of a type wins; later ones are neither initialised nor hidden.
        if (std::ranges::any_of(_modulesByType, [&](const auto& entry) { return entry.first == type; })) {
            Log::Error("PopupUI: Duplicate component of type {} found", PopupTypeName(typeid(candidate)));
            continue;
        }
        _modulesByType.emplace_back(type, module);
    }
    for (auto& [type, module] : _modulesByType) module->Init();
    ResetModules();
}

void PopupUI::Release() {
    // A window that a newer one has replaced must not clear the newer one's pointer.
    if (_instance == this) _instance = nullptr;
}

void PopupUI::ResetModules() {
    for (auto& [type, module] : _modulesByType) module->Hide();
}

void PopupUI::BuildHead() {
    _currentRequest = _requests.front();
    // The builder is held by the request, which stays alive while it runs even if the queue changes meanwhile.
    const std::shared_ptr<PopupRequest> head = _currentRequest;
    if (head->GetBuilder()) head->GetBuilder()(*this);
}

// Keys are the components' exact dynamic types, so asking for a base class does not find a module
// derived from it.
IPopupModule& PopupUI::Find(const std::type_index& type, const std::string& name) const {
    for (const auto& [key, module] : _modulesByType)
        if (key == type) return *module;
    throw std::out_of_range("Module of type " + name + " not found.");
}
