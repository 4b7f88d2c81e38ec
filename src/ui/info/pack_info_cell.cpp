/*
 * Writes into whichever parts are set, then activates the cell, which is also what marks it as
 * taken for `PackInfoUI::FreeCell`.
 */
#include "ui/info/pack_info_cell.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace PackInfo {

void PackInfoCell::Setup(const Sprite* sprite, std::string text, std::string label) {
    if (icon) icon->sprite = sprite;
    if (infoTxt) infoTxt->SetText(std::move(text));
    if (labelTxt) labelTxt->SetText(std::move(label));
    GetObject().SetActive(true);
}

}  // namespace PackInfo
