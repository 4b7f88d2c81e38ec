#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/tab_bar/tab_ui.h"

class CollectionItemUI;
class Image;
class LocalizedLabel;
class Object;

/// The Collections tab's screen: an entry per card set, then one per announced set. While new cards wait to be
/// sleeved the tab leads straight into the album instead. `OnShow` and `OnHide` are raised as the tab opens and
/// closes, in both cases.
class AllCollectionsUI : public TabBarTool::TabUI {
public:
    struct ComingSoonData {
        LocalizedString title;
        std::string image;
    };

    static inline Event<> OnShow;
    static inline Event<> OnHide;

    std::vector<ComingSoonData> comingSoon;
    LocalizedString lockedCollectionMessage{"Collections", "collections-locked"};
    LocalizedString comingSoonCollectionMessage{"Collections", "collections-coming-soon"};
    float messageHideDelay = 1;
    /// Builds one entry under the container.
    std::function<CollectionItemUI&(Object& container)> itemPrefab;
    Ref<Object> container;
    Ref<Image> messageBackground;
    Ref<LocalizedLabel> messageText;
    Ref<Object> screen;

    ~AllCollectionsUI() override { Release(); }
    static AllCollectionsUI* Instance() { return _instance; }

    TabBarTool::Tab GetTab() const override { return TabBarTool::Tab::Collections; }
    void Open() override;
    void Close() override;
    void Initialize();
    void Setup();
    static void ShowLockedMessage();
    static void ShowComingSoonMessage();
    void ShowMessage(const LocalizedString& text);

    const std::vector<Ref<CollectionItemUI>>& Items() const { return _collectionItems; }

private:
    void Awake() override;
    void OnDestroy() override { Release(); }
    void Release();

    static inline AllCollectionsUI* _instance = nullptr;
    std::vector<Ref<CollectionItemUI>> _collectionItems;
    Sequence _messageTextSequence;
};
