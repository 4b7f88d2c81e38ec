#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/l10n/variable_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Label;
class Object;

/// Keeps a text label bound to a localised string: it shows the string in the selected language and again after
/// every change of the language or of the string's variables. While disabled it keeps its binding but does not
/// listen; enabling it listens again and shows the current text. A plain text unbinds it.
class LocalizedLabel : public Component {
public:
    /// The label to write; the one on this object when left empty.
    Ref<Label> textLabel;

    /// Binds `label` to `text`, or to nothing yet when it is empty, through a new component on the label's object.
    static LocalizedLabel& On(Label& label, const LocalizedString& text = {});

    const LocalizedString* StringReference() const { return _string.get(); }
    void SetStringReference(const LocalizedString* string);
    Label& TextLabel();

    void SetText(const LocalizedString& string, const std::map<std::string, LocalizedVariable>& variables);
    /// One variable is named "value", several "value1", "value2", ...
    void SetText(const LocalizedString& string, const std::vector<LocalizedVariable>& variables);
    void SetText(const LocalizedString& string, std::initializer_list<LocalizedVariable> variables = {}) {
        SetText(string, std::vector<LocalizedVariable>(variables));
    }
    void SetText(const VariableString& text);
    void SetText(const std::string& text);
    void Clear();
    /// Writes a text into the label.
    void UpdateText(const std::string& text);

private:
    void Awake() override;
    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }
    void OnDestroy() override { Detach(); }
    void Attach();
    void Detach();
    void Bind(const LocalizedString& string);

    std::unique_ptr<LocalizedString> _string;
};

/// Binds the first label on or below `root` to a localised string: a button's caption, a ribbon's title.
LocalizedLabel& Localize(Object& root, const LocalizedString& string,
                         std::initializer_list<LocalizedVariable> variables = {});
