/*
 * Chooses a button's two icons by looking for known words in its category id: "boy_3y_shirt" with
 * a boy loads "boy/butoon_shirrt_down" as normal and "boy/butoon_shirrt_up" as selected.
 */
#include "care/wear/wear_button.h"

#include "foundations/config/config.h"

namespace nursery::Wear {
namespace {

/// A word of a category's id, and its picture. The first that matches holds.
constexpr std::pair<const char*, const char*> pictures[] = {
    {"shirt", "butoon_shirrt"}, {"hairpin", "butoon_hat"},      {"clother", "butoon_oufit"},  {"sock", "butoon_shoes"},
    {"shoe", "butoon_shoes"},   {"trouser", "butoon_trousers"}, {"diaper", "butoon_trousers"}};

} // namespace

void WearButton::Init(std::string id, Action<> onClick) {
    this->id = std::move(id);
    btn->OnPointerClickCallBack_Completed.add(this, [onClick = std::move(onClick)] { onClick(); });
    for (const auto& [word, picture] : pictures) {
        // Searches the member, because the parameter of the same name has been moved from.
        if (this->id.find(word) == std::string::npos) continue;
        const std::string path = std::string(Config::isBoy() ? "boy/" : "girl/") + picture;
        iconNormal = Sprite::load(path + "_down");
        iconSelect = Sprite::load(path + "_up");
        break;
    }
    // Sets the sprite before the image takes its native size.
    UnSelect();
    img->setNativeSize();
}

} // namespace nursery::Wear
