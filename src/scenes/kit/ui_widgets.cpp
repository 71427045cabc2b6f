/*
 * Puts together the kit's larger widgets from sheets, panels, images and views, and hands back the
 * parts that a scene fills in or drives. A popup is a switched-off root, a body below it that
 * carries the view, and a panel for the content; the headed popup starts from that and adds a
 * ribbon and two sounds. The bubble, the progress bar and the scroll list stand alone, and no
 * state is shared between calls.
 */
#include "scenes/kit/ui_widgets.h"

#include "foundations/sound/sound_manager.h"
#include "scenes/kit/ui_buttons.h"
#include "scenes/kit/ui_motions.h"

namespace nursery {

PopupParts addPopup(Node& canvas, std::string name, Vec2 size, PopupClose close) {
    Node& root = addSheet(canvas, std::move(name));
    root.setActive(false);
    Node& body = addSheet(root, "view");
    // Oversized, to cover the screen also while the view is still small.
    addBlocker(body, "dimmer", palette::dimmer).node().scale = Vec2(2);
    Node& panel = addPanel(body, "panel", {}, size).node();
    // The view sits on the body rather than the root, so its zoom takes the dimmer and the panel
    // along, while the root keeps a switch of its own.
    PopupParts popup{root, addView(body, Motion::Zoom), panel};
    if (close == PopupClose::WithButton)
        popup.close = addRoundButton(panel, "close", Icon::Close, {anchor::topRight, -20, -18});
    return popup;
}

PopupParts addHeadedPopup(Node& canvas, std::string name, Vec2 size, std::string term, PopupClose close) {
    PopupParts popup = addPopup(canvas, std::move(name), size, close);
    Node& ribbon = addImage(popup.panel, "ribbon", "Dialogs/ribbon", {anchor::top, 0, -4}).node();
    asHeadline(addTermLabel(ribbon, "heading", std::move(term), {0, 0}, {460, 66}, 42));

    // The stored listener copies the sound, because the parameter is gone by the time an animation
    // starts.
    const auto chime = [&](ZLUIViewBehavior& behavior, AudioType sound) {
        behavior.onCallback_Start.add(popup.view, [sound] { SoundManager::Ins().PlaySoundCommom(sound); });
    };
    chime(popup.view.ShowBehavior, AudioType::DataSoundCommom_open_popup);
    chime(popup.view.HideBehavior, AudioType::DataSoundCommom_close_popup);
    return popup;
}

BubbleParts addThoughtBubble(Node& parent, std::string name, std::string_view icon, Pin pin) {
    Node& bubble = addImage(parent, std::move(name), "UI/bubble", pin).node();
    UiRect::of(bubble).setSize(Vec2(120));
    Image& picture = addImage(bubble, "icon", icon, {}, Vec2(80));
    return {addView(bubble, Motion::Pop), picture};
}

UIProgressBar& addProgressBar(Node& canvas) {
    UIProgressBar& bar = addSheet(canvas, "progress bar").add<UIProgressBar>();
    Node& track = addImage(bar.node(), "track", "UI/Progress/track", {anchor::top, 0, -58}).node();
    // Only the track is switched off; the bar's component sits on the node above it and does not
    // go with it.
    track.setActive(false);
    bar.view = addView(track, Motion::SlideTop);
    bar.imgProgressBar = addImage(track, "fill", "UI/Progress/fill");
    bar.imgProgressBar->fillAmount = 0;
    addImage(track, "star", "UI/Progress/star", {224, 2});
    return bar;
}

ScrollView& addScrollList(Node& parent, std::string name, Pin pin, Vec2 size, ScrollView::Axis axis, Vec2 cellSize,
                          int lines) {
    const bool vertical = axis == ScrollView::Axis::Vertical;
    ScrollView& list = addBox(parent, std::move(name), pin, size).add<ScrollView>(axis);
    const Vec2 start = vertical ? anchor::top : anchor::left;
    Node& content = addBox(list.node(), "content", {start, 0, 0}, size);
    // With its pivot on the starting edge, the content grows downwards or to the right, and the
    // first cells stay where they are.
    UiRect::of(content).pivot = start;
    list.content = content;

    GridLayout& grid = content.add<GridLayout>(cellSize, vertical ? lines : 0);
    grid.rows = lines;
    grid.spacing = grid.padding = Vec2(12);
    // Fitted along the scroll axis alone; the other side keeps the window's size.
    ContentSizeFitter& fitter = content.add<ContentSizeFitter>();
    (vertical ? fitter.verticalFit : fitter.horizontalFit) = ContentSizeFitter::Fit::PreferredSize;
    return list;
}

} // namespace nursery
