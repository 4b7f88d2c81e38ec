#pragma once

#include <string>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class Image;
class LocalizedLabel;
class Object;
namespace Kit {
class ProgressBar;
}

/// One entry of the collections list: an unlocked set (title, picture, owned cards; a tap opens it on the
/// shelf), a locked set or an announced one (a tap shows the screen's message). Each `Set...` replaces the button's
/// action, so an entry can be set up again and again.
class CollectionItemUI : public Component {
public:
    Ref<Object> defaultUI, lockedUI, comingSoonUI;
    Ref<LocalizedLabel> titleText;
    Ref<Image> collectionIcon;
    Ref<Object> progressBar;
    Ref<LocalizedLabel> progressionText;
    Ref<Kit::ProgressBar> progressionBar;
    LocalizedString collectedCardsString{"Collections", "collections-collected"};

    void Initialize();
    void SetUnlocked(int setIndex);
    void SetLocked(int setIndex);
    void SetComingSoon(const LocalizedString& title, const std::string& image);
    int SetIndex() const { return _setIndex; }
    Button* GetButton() const { return _button.Get(); }

private:
    void SetCollectionIcon();
    void SetProgressBar(bool unlocked);
    void Looks(bool locked, bool comingSoon);
    void OpenCollection();

    Ref<Button> _button;
    int _setIndex = -1;
};
