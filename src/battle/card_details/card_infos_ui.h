#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class CanvasGroup;
class CardData;
class CardPreviewUI;
class Image;
class Label;
class LocalizedLabel;
class Object;
namespace Ascension::Perks {
class Perk;
}

/// The full-screen card details: a large card, its real power and battle power, and the ability it carries (or, for
/// an ascension card, its perk and the ability the perk affects), with a close button and at most one main button.
/// Battle cards open it when held, the draw phase for a new ability, and the deck, collection and ascension
/// previews and the pre-match tutorials; every operation is static and acts on the one overlay of the scene.
///
/// Hidden until `ShowCard`, shown until `CloseUI`. `SetButton` arms the main button for the next opening only:
/// every close disarms it. A `ShowCard` while open shows the new card from a fresh start; a close during the
/// opening animation ends it at once, so the next opening starts transparent and folded again.
class CardInfosUI : public Component {
public:
    enum class ButtonType { Green = 0, Red = 1 };

    struct Abilityinfo {
        Ref<Object> container;
        Ref<Image> mainIcon;
        Ref<LocalizedLabel> title;
        Ref<LocalizedLabel> description;
    };

    float animTime = 0.4f;
    Ref<CardPreviewUI> previewCard;
    Ref<Button> mainBtn, closeBtn;
    Ref<LocalizedLabel> mainBtnTxt;
    Ref<CanvasGroup> buttonsCg;
    Ref<Object> infoSectionTrans;
    Ref<Label> realPowerTxt, purePowerTxt;
    Ref<Object> purePowerObj, abilityObj;
    Ref<Object> tutorialObj;
    Ref<Label> realPowTutTxt;
    Abilityinfo abilityInfo, perkInfo;
    /// The main button's face for each type: the kit's button sprite names.
    std::map<ButtonType, std::string> _buttonSprites;

    ~CardInfosUI() override;

    static void ShowCard(const CardData& card, int upgradesAmount, const Ascension::Perks::Perk* perk = nullptr);
    /// Arms the main button for the next `ShowCard`: its look, its label, and `callback` (when given) followed by
    /// the close.
    static void SetButton(ButtonType type, const LocalizedString& message, std::function<void()> callback);
    static void CloseUI();
    static void ShowTutorialInfos();
    static void HideTutorialInfos();
    /// Until the next `ShowCard`.
    static void DisableCloseButton();

    static bool IsVisible();
    static Object* Root();
    static Object* MainButtonObject();
    static Object* RealPowerRootObj();
    static Object* PurePowerObj();
    static Object* AbilityObj();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static CardInfosUI* Live();
    void Show(const CardData& card, int upgradesAmount, const Ascension::Perks::Perk* perk);
    void ShowAbility(const CardData& card, const Ascension::Perks::Perk* perk);
    void Arm(ButtonType type, const LocalizedString& message, std::function<void()> callback);
    void Close();
    void PlayOpening();
    void SetButtonsShown(bool shown, bool interactable);
    void SetBackdropAlpha(float alpha);
    void ShowTutorial();
    void HideTutorial();

    static inline CardInfosUI* _instance = nullptr;

    bool _buttonEnabled = false;
    std::function<void()> _mainAction;
    Sequence _sequence;
    float _maxAlpha = 0.64f;
    Ref<Image> _backImg;
};
