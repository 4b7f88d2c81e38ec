#pragma once

/// A part of the popup window (title, picture, buttons, countdown), a component on the window's own object. The
/// window calls `Init` once when it wakes and `Hide` whenever it resets or closes, so a module shows only what the
/// popup on screen set up.
class IPopupModule {
public:
    virtual ~IPopupModule() = default;
    virtual void Init() {}
    virtual void Hide() = 0;
};

/// A module that a configuration record switches on. Records are small values, copied when passed.
template <class TConfig>
class IPopupModuleOf {
public:
    virtual ~IPopupModuleOf() = default;
    virtual void Setup(TConfig config) = 0;
};
