#pragma once

#include <string_view>
#include <vector>

#include "engine/localisation/localized_string.h"
#include "ui/popup/popup_requests_helper.h"

class Sprite;

/// The popups that announce something new: a mini-game, a pack pool, a promo box, a card set, and the plain
/// messages. Each holds its texts and queues its popup through `Request`.
namespace UI::Popup::Templates {

using Callback = PopupRequestsHelper::Callback;

class NextGameToUnlockTemplate {
public:
    LocalizedString h1Text, buttonText;

    void Request(const GameSettings& gameSettings);
    /// The frames of a mini-game's unlock animation, in file order; none when it has no folder.
    static std::vector<const Sprite*> LoadGameGIF(std::string_view type);
    static void UnloadGameGIF(const std::vector<const Sprite*>& sprites);
};

class GameUnlockedTemplate {
public:
    LocalizedString h1Text, buttonText;

    void Request(const GameSettings& gameSettings, Callback callback);
};

class PromoBoxTemplate {
public:
    LocalizedString h1Text, h2Text, buttonText;

    void Request(const PromoBoxData& promoBoxData);
};

class PackPoolUnlockedTemplate {
public:
    LocalizedString h1Text, buttonText;

    void Request(const PackPool& packPool);
};

/// Shown on the home screen after a set is finished, or nearly: the finished set's progress, and while it is
/// incomplete the activities that earn its cards.
class SetCompletedTemplate {
public:
    LocalizedString h1Text, h2SetCompletedText, h2SetAlmostCompletedText, buttonText;
    std::vector<const Sprite*> activitiesIcons;

    void Request();
};

class SetUnlockedTemplate {
public:
    LocalizedString h1Text, buttonText;

    void Request();
};

class OnboardingMessageTemplate {
public:
    LocalizedString h1Text, h2Text, buttonText;

    void Request();
};

/// Waits behind every other popup.
class SimpleMessageTemplate {
public:
    LocalizedString buttonText;

    void Request(LocalizedString h1, LocalizedString message, const Sprite* image, Callback okAction);
};

}  // namespace UI::Popup::Templates
