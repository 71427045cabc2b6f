#pragma once

#include "engine/ui/image.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery::Wear {

/// The wardrobe's button for one category of clothes.
class WearButton : public Component {
public:
    /// The category's `idUI`.
    std::string id;
    Ref<ZLUIButton> btn;
    Ref<Image> img;
    Sprite iconSelect, iconNormal;

    /// Takes the category's pictures, in the current baby's colours.
    void Init(std::string id, Action<> onClick);
    void Select() { img->sprite = iconSelect; }
    void UnSelect() { img->sprite = iconNormal; }
};

} // namespace nursery::Wear
