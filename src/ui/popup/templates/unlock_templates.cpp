/*
 * Queues the announcement popups: each `Request` gives `PopupUI` a priority and a builder that
 * adds the modules and calls `Show` last. The builders capture `this`, and several also hold a
 * reference to the catalogue data passed in, so the template and that data must live until the
 * popup is built. The two mini-game popups share one frame loader, and the two set popups take
 * their subject from the save's current set index.
 */
#include "ui/popup/templates/unlock_templates.h"

#include <algorithm>
#include <filesystem>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "core/design/game_settings.h"
#include "core/l10n/l10n.h"
#include "core/saves/save_load_manager.h"
#include "engine/data/resources.h"
#include "engine/ui/sprite.h"
#include "ui/popup/modules/picture_modules.h"
#include "ui/popup/modules/progress_bar_module.h"
#include "ui/popup/popup_ui.h"
#include "ui/popup/templates/template_steps.h"

namespace UI::Popup::Templates {

using namespace Steps;

namespace {

constexpr std::string_view GifFolder = "images/minigame_gif/";

std::string TypeName(const GameSettings& settings) { return std::string(settings.MiniGameType().value_or("")); }

// All frames go into a single module; an animation without frames adds none, so the popup shows
// only its texts and button.
void ShowFrames(PopupUI& window, const std::vector<const Sprite*>& frames) {
    if (!frames.empty()) window.With<DisplayImageModule, DisplayImageConfig>(DisplayImageConfig{frames});
}

}  // namespace

// Collects the names of the folder's .png files without their extension, sorts them and loads each
// as a sprite. A directory is listed in no guaranteed order, so the sort is what puts the
// animation in sequence. It compares text: "frame10" comes before "frame2", while "frame02" comes
// before "frame10", so numbered frames need equal digits.
std::vector<const Sprite*> NextGameToUnlockTemplate::LoadGameGIF(std::string_view type) {
    const std::string folder = std::string(GifFolder) + std::string(type);
    std::vector<std::string> files;
    std::error_code error;
    // With `error` passed in, a folder that cannot be opened gives an empty range instead of an
    // exception, and the result is then an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / folder, error))
        if (entry.path().extension() == ".png") files.push_back(entry.path().stem().string());
    std::ranges::sort(files);
    std::vector<const Sprite*> frames;
    // A frame that does not load is left out, so the list holds no null pointers but can be
    // shorter than the number of files.
    for (const std::string& file : files)
        if (const Sprite* frame = Sprite::Load(folder + "/" + file)) frames.push_back(frame);
    return frames;
}

void NextGameToUnlockTemplate::UnloadGameGIF(const std::vector<const Sprite*>&) {
    // Baked sprites stay in the shared cache, which is emptied as a whole when the world starts again.
}

void NextGameToUnlockTemplate::Request(const GameSettings& gameSettings) {
    const std::vector<const Sprite*> frames = LoadGameGIF(TypeName(gameSettings));
    // The frames are loaded when the popup is requested and copied into the builder, because the
    // local vector is gone once this method returns. The button's callback takes its own copy for
    // the same reason.
    PopupUI::AddRequest(PopupPriority::None, [this, &gameSettings, frames](PopupUI& window) {
        H1(window, h1Text);
        H2(window, GameText(gameSettings.title));
        ShowFrames(window, frames);
        Confirm(window, buttonText, [frames] { UnloadGameGIF(frames); });
        window.Show();
    });
}

void GameUnlockedTemplate::Request(const GameSettings& gameSettings, Callback callback) {
    const std::vector<const Sprite*> frames = NextGameToUnlockTemplate::LoadGameGIF(TypeName(gameSettings));
    PopupUI::AddRequest(PopupPriority::None, [this, &gameSettings, frames, callback](PopupUI& window) {
        H1(window, h1Text);
        H2(window, GameText(gameSettings.title));
        ShowFrames(window, frames);
        // The caller's callback may be empty, hence the test. It runs before the frames are handed
        // back, so it can still rely on them.
        Confirm(window, buttonText, [frames, callback] {
            if (callback) callback();
            NextGameToUnlockTemplate::UnloadGameGIF(frames);
        });
        window.Show();
    });
}

void PromoBoxTemplate::Request(const PromoBoxData& promoBoxData) {
    PopupUI::AddRequest(PopupPriority::PromoBox, [this, &promoBoxData](PopupUI& window) {
        H1(window, h1Text, Colour::Yellow);
        H2(window, h2Text);
        Image(window, SpriteAt(promoBoxData.previewSprite));
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void PackPoolUnlockedTemplate::Request(const PackPool& packPool) {
    PopupUI::AddRequest(PopupPriority::None, [this, &packPool](PopupUI& window) {
        H1(window, h1Text, Colour::Yellow);
        // A pool without a progression pack is still announced, just without a picture.
        if (const CardPackData* pack = packPool.progressionPack) Image(window, SpriteAt(pack->Graphics.PreviewImage));
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void SetCompletedTemplate::Request() {
    // The save already points at the set after the finished one: a current index of 3 means set 2
    // is the one reported. At index 0 this gives -1, and the range test keeps that from reaching
    // `GetSet`.
    const int finished = SaveLoadManager::Instance().collectionSave.currentSetIndex - 1;
    const bool lastSetCompleted = finished >= 0 && finished < GlobalData::NumberOfSets() &&
                                  CollectionRules::Current().HasCompletedSet(GlobalData::GetSet(finished));
    // Whether the set is complete is settled at the request and picks the heading and the icons;
    // the index and the count of owned cards are read when the popup is built.
    PopupUI::AddRequest(PopupPriority::HowToCompleteSet, [this, lastSetCompleted](PopupUI& window) {
        const int index = SaveLoadManager::Instance().collectionSave.currentSetIndex;
        H1(window, h1Text);
        // The current index doubles as the finished set's number counted from one: at index 3 the
        // finished set is index 2, the third set, and the text receives 3.
        H2(window, lastSetCompleted ? h2SetCompletedText : h2SetAlmostCompletedText, {L10n::Int(index)});
        // The bar needs a real previous set: index 1 shows the progress of set 0, while index 0
        // has none before it and leaves the bar out.
        if (index - 1 >= 0 && index - 1 < GlobalData::NumberOfSets()) {
            const int owned = static_cast<int>(CollectionRules::Current().GetCollection(index - 1).size());
            window.With<ProgressBarModule, ProgressBarConfig>({LocalizedString{"Popups", "setCompleted.collected"},
                                                               owned, GlobalData::GetSet(index - 1).CardsAmount()});
        }
        if (!lastSetCompleted) window.With<IconListModule, IconListConfig>({activitiesIcons});
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void SetUnlockedTemplate::Request() {
    const int index = SaveLoadManager::Instance().collectionSave.currentSetIndex;
    // Unlike the completed popup, this one uses the current index itself, the set just opened. An
    // index past the last set gives no picture, and the popup then shows its heading and button
    // alone. The picture is chosen at the request, so a later change of the index does not alter
    // it.
    const Sprite* picture = index >= 0 && index < GlobalData::NumberOfSets()
                                ? SpriteAt(GlobalData::GetGameGraphic(index).SetUnlockedPopupImage)
                                : nullptr;
    PopupUI::AddRequest(PopupPriority::NewSetUnlocked, [this, picture](PopupUI& window) {
        H1(window, h1Text);
        if (picture) Image(window, picture);
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void OnboardingMessageTemplate::Request() {
    PopupUI::AddRequest(PopupPriority::None, [this](PopupUI& window) {
        H1(window, h1Text);
        H2(window, h2Text);
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void SimpleMessageTemplate::Request(LocalizedString h1, LocalizedString message, const Sprite* image,
                                    Callback okAction) {
    // Only the button's text belongs to the template. The heading, message and action are copied
    // into the builder, but `image` is kept as a plain pointer and must stay valid until the popup
    // is built.
    PopupUI::AddRequest(PopupPriority::PromoBox, [this, h1, message, image, okAction](PopupUI& window) {
        H1(window, h1, Colour::Yellow);
        H2(window, message);
        if (image) Image(window, image);
        Confirm(window, buttonText, okAction);
        window.Show();
    });
}

}  // namespace UI::Popup::Templates
