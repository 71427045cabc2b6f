#pragma once

#include "care/pyjama/draw_clothes.h"
#include "engine/ui/image.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery {

/// A cell of a list in the pyjama scene.
class WearSleepItemBase : public Component {
public:
    /// Gets the id, the cell's node, and whether it was the list that clicked.
    using OnClick = Action<const std::string&, Node*, bool>;

    Ref<ZLUIButton> button;
    Ref<Image> imgItem;
    OnClick onClick;
    std::string id;

    /// Shows the icon, tinted by the id where that is a colour.
    void InitItem(const std::string& itemId, Sprite icon, OnClick listener);

    void onStart() override;
};

/// The thumbnail of a saved design, with a button that deletes it.
class WearSleepItemCollection : public WearSleepItemBase {
public:
    /// Numbered back to front, so `partBody1` is the design's body2, the bottom. Each has a material with its mask.
    Ref<Image> partRight, partLeft, partBody1, partBody2;
    /// Holds them. It takes several draw calls, and so is hidden while it is scrolled out of sight.
    Ref<Node> picture;
    Ref<Button> btnDelete;

    void InitItem(const SavedDesign& design, OnClick listener);

    void onStart() override;
    void onUpdate() override;
};

} // namespace nursery
