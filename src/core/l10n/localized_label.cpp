/*
 * Binds labels to localised strings. Each component owns a private copy of its string and
 * subscribes UpdateText to it while active; every change of string detaches the old copy, installs
 * and fills the new one, then attaches again. Plain text goes through Clear, which drops the
 * binding first.
 */
#include "core/l10n/localized_label.h"

#include "core/l10n/l10n.h"
#include "engine/data/archive.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

void VariableString::Fields(Archive& archive) {
    archive("notLocalizedString", notLocalizedString);
    archive("localizedString", localizedString);
    archive("useLocalized", useLocalized);
}

void LocalizedLabel::Awake() { TextLabel(); }

LocalizedLabel& Localize(Object& root, const LocalizedString& string,
                         std::initializer_list<LocalizedVariable> variables) {
    // Takes the first label found from root downwards; a root without one throws.
    Label* label = root.GetInChildren<Label>(true);
    if (!label) throw std::logic_error("Nothing to localise: '" + root.name + "' holds no label");
    // Reuses a component already on the label, since two would both write to it on a language
    // change.
    LocalizedLabel& localized = label->GetObject().Get<LocalizedLabel>() ? label->GetObject().Require<LocalizedLabel>()
                                                                         : label->GetObject().Add<LocalizedLabel>();
    localized.textLabel = label;
    localized.SetText(string, variables);
    return localized;
}

Label& LocalizedLabel::TextLabel() {
    // Resolved on demand, so a text can be set before Awake has run.
    if (!textLabel) textLabel = &GetObject().Require<Label>();
    return *textLabel;
}

void LocalizedLabel::UpdateText(const std::string& text) {
    TextLabel().SetText(text);
    // A box fitted round the text follows it at once.
    if (GetObject().Get<ContentSizeFitter>()) Layout::ForceRebuild(GetObject());
}

void LocalizedLabel::Attach() {
    // Does nothing while disabled; OnEnable attaches later, so a string set in the meantime is not
    // lost.
    if (_string && IsActiveAndEnabled()) _string->Subscribe(this, &LocalizedLabel::UpdateText);
}

void LocalizedLabel::Detach() {
    if (_string) _string->Unsubscribe(this, &LocalizedLabel::UpdateText);
}

void LocalizedLabel::Bind(const LocalizedString& string) {
    // The subscription lives on the old string object, so it is removed before that object is
    // replaced.
    Detach();
    // Copies the string, so variables set here do not leak into the caller's, which is often a
    // shared one. Leaves the label unsubscribed: callers set variables and then call Attach.
    _string = std::make_unique<LocalizedString>(string);
}

LocalizedLabel& LocalizedLabel::On(Label& label, const LocalizedString& text) {
    auto& localized = label.GetObject().Add<LocalizedLabel>();
    // An empty text leaves the label's present wording in place until a later SetText.
    if (!text.IsEmpty()) localized.SetText(text);
    return localized;
}

void LocalizedLabel::SetStringReference(const LocalizedString* string) {
    Detach();
    // Null unbinds but, unlike Clear, keeps the text on show. The copy is made before the old
    // string is freed, so passing StringReference() back in works.
    _string = string ? std::make_unique<LocalizedString>(*string) : nullptr;
    Attach();
}

void LocalizedLabel::SetText(const LocalizedString& string, const std::map<std::string, LocalizedVariable>& variables) {
    Bind(string);
    // Set before Attach, so the first text shown already has its values filled in.
    for (const auto& [name, value] : variables) _string->SetVariable(name, value);
    Attach();
}

void LocalizedLabel::SetText(const LocalizedString& string, const std::vector<LocalizedVariable>& variables) {
    Bind(string);
    L10n::AddVariables(*_string, variables);
    Attach();
}

void LocalizedLabel::SetText(const VariableString& text) {
    if (const LocalizedString* localized = text.Localized()) {
        SetStringReference(localized);
        return;
    }
    SetText(text.notLocalizedString);
}

void LocalizedLabel::SetText(const std::string& text) {
    // Unbinds first; otherwise the next language change would overwrite the plain text.
    Clear();
    UpdateText(text);
}

void LocalizedLabel::Clear() {
    Detach();
    _string.reset();
    UpdateText("");
}
