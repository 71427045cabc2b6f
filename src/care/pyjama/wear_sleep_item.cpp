/*
 * Shows an icon, or the four paints of a saved design, in a list's cell and passes taps on to the
 * listener with the cell's id.
 */
#include "care/pyjama/wear_sleep_item.h"

#include "care/pyjama/wear_sleep_scene.h"
#include "engine/ui/ui_rect.h"

namespace nursery {
namespace {

// Writes to the image's material, so parts that shared one would all show the last paint.
void showPaint(Image& image, TexturePtr paint) {
    image.material->shader = WearSleepScene::ins->shaderMask;
    image.material->textures["_MainTexMiddle"] = std::move(paint);
}

} // namespace

void WearSleepItemBase::InitItem(const std::string& itemId, Sprite icon, OnClick listener) {
    onClick = std::move(listener);
    id = itemId;
    imgItem->sprite = std::move(icon);
    // "FF8800" tints the icon; a pattern's "12" is no colour, and leaves it white.
    if (!id.empty()) imgItem->color = parseHtmlColor(id).value_or(Color::white());
}

void WearSleepItemBase::onStart() {
    button->OnPointerClickCallBack_Completed.add(this, [this] { onClick(id, &node(), false); });
}

void WearSleepItemCollection::InitItem(const SavedDesign& design, OnClick listener) {
    onClick = std::move(listener);
    id = design.name;
    // Bound by position, so these names must follow the order of `parts`.
    const auto& [r, l, body1, body2] = design.parts;
    showPaint(*partLeft, l);
    showPaint(*partBody2, body1);
    showPaint(*partBody1, body2);
    showPaint(*partRight, r);
}

void WearSleepItemCollection::onStart() {
    WearSleepItemBase::onStart();
    btnDelete->onClick.add(this, [this] {
        WearSleepScene::ins->currentDrawClothes->DeleteFile(id);
        node().destroy();
    });
}

void WearSleepItemCollection::onUpdate() {
    const Rect window = UiRect::of(*node().parent()->parent()).world(), cell = UiRect::of(node()).world();
    // Negative where the two overlap on an axis. A gap of 40 beside a cell 200 high is under 100,
    // so the picture is shown shortly before it scrolls in.
    const Vec2 gap = glm::abs(cell.centre() - window.centre()) - (cell.size() + window.size()) / 2.0f;
    picture->setActive(std::max(gap.x, gap.y) < cell.size().y / 2);
}

} // namespace nursery
