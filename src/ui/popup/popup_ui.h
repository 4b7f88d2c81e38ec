#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/popup/popup_module.h"
#include "ui/popup/popup_request.h"

class Canvas;
class Image;
class Object;

/// The one modal popup window of the main scene. Requests queue by priority and are shown one at a time, the lowest
/// value first; a request whose value is lower than the shown one's pre-empts it (the pre-empted one stays queued
/// and is built again later), an equal or higher one waits. A popup closes at once, without animation, when a
/// button is pressed or its countdown ends, and the next queued request is built in the same call, before the
/// pressed button's own callback runs. Its modules are the components on its own object, found when it wakes.
/// A builder asking for a module the window lacks, or with the wrong record, throws out of whatever ran it.
/// Nothing is saved: queued popups are lost when the game ends. A scene singleton; main thread only.
class PopupUI : public Component {
public:
    using PopupBuilder = PopupRequest::Builder;

    /// Length of the body's scale-in; the backdrop keeps its authored dim throughout.
    float showTime = 1;
    Ref<Image> backdrop;
    /// The body that scales in.
    Ref<Object> popup;

    ~PopupUI() override { Release(); }

    static void AddRequest(PopupPriority priority, PopupBuilder builder);
    /// Whether a popup is shown or queued.
    static bool HasRequests();
    /// Closes the popup on screen and builds the next one.
    static void Hide();
    static void CompleteCurrentRequest();
    /// The window, or null when the scene has none.
    static PopupUI* Window() { return _instance; }
    /// How many requests are queued, the one on screen included.
    static size_t QueuedCount() { return _instance ? _instance->_requests.size() : 0; }

    template <class TModule, class TConfig>
    PopupUI& With(TConfig config) {
        IPopupModule& module = Find(typeid(TModule), Name<TModule>());
        auto* configured = dynamic_cast<IPopupModuleOf<TConfig>*>(&module);
        if (!configured)
            throw std::logic_error("Module " + Name<TModule>() + " does not match expected config type " +
                                   Name<TConfig>() + ".");
        configured->Setup(std::move(config));
        return *_instance;
    }

    template <class T>
    T& GetModule() {
        auto* module = dynamic_cast<T*>(&Find(typeid(T), Name<T>()));
        if (!module) throw std::bad_cast();
        return *module;
    }

    /// Plays the show animation of what the builder has set up.
    void Show();

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    void Release();
    void ResetModules();
    void BuildHead();
    IPopupModule& Find(const std::type_index& type, const std::string& name) const;
    template <class T>
    static std::string Name();

    static inline PopupUI* _instance = nullptr;

    Ref<Canvas> _canvas;
    Sequence _sequence;
    float _startFade = 1;
    std::vector<std::shared_ptr<PopupRequest>> _requests;
    PopupRequestComparer _requestComparer;
    std::shared_ptr<PopupRequest> _currentRequest;
    std::vector<std::pair<std::type_index, IPopupModule*>> _modulesByType;
};

/// A type's name as messages show it ("H1Module", "UI::Popup::X").
std::string PopupTypeName(const std::type_info& type);

template <class T>
std::string PopupUI::Name() {
    return PopupTypeName(typeid(T));
}
