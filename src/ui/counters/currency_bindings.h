#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CurrencyUI;

/// The screens that show each counter. `MoneyUI` and `GemsUI` put their counter up while the home shop is the
/// state and take it down when it is left (the trophy road, pre-match and deck screens add their pairs as they come);
/// `TicketsUI` serves the screens that show tickets, with larger flying icons. Each sits on its counter's object.
class MoneyUI : public Component {
public:
    void Show();
    void Hide();

protected:
    void Awake() override;

    Ref<CurrencyUI> _currencyUI;
};

class GemsUI : public MoneyUI {
public:
    /// Opens the shop tab at its gems once the tutorial is done, while the home shop is the state.
    void OnButtonClicked();
};

class TicketsUI : public Component {
public:
    float overrideScale = 1.5f;

    void Show();
    void Hide();
    void OnButtonClicked() {}

protected:
    void Awake() override;

private:
    Ref<CurrencyUI> _currencyUI;
};
