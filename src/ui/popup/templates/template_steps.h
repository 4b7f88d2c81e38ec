#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/l10n/variable_string.h"
#include "engine/localisation/localized_string.h"
#include "engine/localisation/localized_variable.h"
#include "ui/popup/modules/title_modules.h"

class PopupUI;
class Reward;
class Sprite;
struct AssetReference;

/// The steps the popup templates are written in, one per module, so that a template reads as the list of what
/// its popup shows.
namespace UI::Popup::Steps {

using Callback = std::function<void()>;
using Colour = H1Module::BannerColor;

/// The countdown of the video offers.
inline constexpr float OfferSeconds = 10;

void H1(PopupUI& window, VariableString text, Colour colour = Colour::Green);
void H2(PopupUI& window, VariableString text, std::vector<LocalizedVariable> variables = {});
/// Shows a still picture; none shows no picture.
void Image(PopupUI& window, const Sprite* sprite);
void Confirm(PopupUI& window, const VariableString& text, Callback callback, bool withIcon = false,
             const Sprite* icon = nullptr);
void NoThanks(PopupUI& window, Callback callback, float delay);
void Timer(PopupUI& window, Callback callback);

/// A mini-game's text by its entry in the "MiniGames" table, as its settings name it ("sortTitle").
LocalizedString GameText(const std::string& entry);

/// A picture of the bundles by reference; null, with an error logged, when it is not baked.
const Sprite* SpriteAt(const AssetReference& reference);
const Sprite* SpriteAt(std::string_view path);

/// Shows a placement's video through the ads service, under a key when the listener needs one.
void Video(std::string_view placement, const std::string& key = "");
/// Reports a video offer to analytics.
void Suggest(std::string_view placement);
/// Whether the ads service has a video ready.
bool VideoReady();
/// Claims a reward now, unless a pack, card or promo box is being opened: then a reward that waits in a queue
/// stays there for the home screen's claim list, so that the opening under way is not replaced.
void ClaimUnlessOpening(Reward& reward);

}  // namespace UI::Popup::Steps
