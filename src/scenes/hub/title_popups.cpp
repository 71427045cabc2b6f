/*
 * Builds the title's parental gate, information popup and language list, and returns the component
 * of each with its fields filled. Each one starts from `addHeadedPopup`, gets its component
 * through `makeDialog` and has its contents placed on the popup's panel. Question, answers, flags
 * and language names are left blank here, and the components hold the nodes and parts through
 * which they can be filled.
 */
#include "scenes/hub/title_popups.h"

#include "engine/online/deployment.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/localisation.h"
#include "engine/ui/layout.h"
#include "foundations/data/config_baby_order.h"
#include "scenes/hub/popups.h"

namespace nursery {
namespace {

// `languageSize` is used for the cell itself and for the list that lays the cells out, so both
// change together.
constexpr Vec2 pageSize{410, 90}, languageSize{184, 196};

/// A card with a picture and a line of text, which leads to a web page.
Button& addPage(Node& pages, const std::string& name) {
    Node& card = addCard(addBox(pages, name), "card", {}, pageSize).node();
    addImage(card, "icon", "Dialogs/" + name, {anchor::left, 50, 0});
    addLabel(card, "text", {}, {36, 0}, {300, 64}, 22).alignment = anchor::left;
    // The button sits on the box around the card, so its node carries the page's name, and the
    // text is found among its descendants.
    Button& button = card.parent()->add<Button>();
    button.hitPadding = 0;
    return button;
}

/// What the game holds, in place of the pages where there are none.
void addActivityFrieze(Node& panel, Vec2 middle) {
    const auto& requests = ConfigBabyOrder::load().listConfigBabyOrders;
    for (int index = 0; const ConfigBabyOrderInfo& request : requests) {
        // One row with a column for each request, so it stays centred whatever their number: eight
        // would reach from -364 to 364. An empty list adds nothing.
        const Vec2 place = middle + gridPlace(index++, int(requests.size()), 1, {104, 0});
        addImage(panel, "activity", {}, place, Vec2(94)).sprite = request.iconButton;
    }
}

// Builds one blank cell. The toggle and the `UILanguageCeil` share the cell's node, and the
// "chosen" picture is tied to the toggle's on state.
void buildLanguageCell(Node& node) {
    UiRect::of(node).setSize(languageSize);
    auto& cell = node.add<UILanguageCeil>();
    cell.toggle = node.add<Toggle>();
    cell.toggle->hitPadding = 0;
    addCard(node, "card", {}, languageSize);
    cell.toggle->whenOn = addImage(node, "chosen", "Flags/chosen").node();
    cell.imgFlag = addImage(node, "flag", {}, {0, 24});
    cell.txtName = addLabel(node, "name", {}, {0, -58}, {156, 46}, 26);
}

} // namespace

UIConfirm& addParentalGate(Node& canvas) {
    const PopupParts popup = addHeadedPopup(canvas, "parental gate", {820, 540}, "AskParent");
    auto& gate = makeDialog<UIConfirm>(popup);
    addImage(popup.panel, "owl", "Dialogs/owl", {-255, -35});
    Node& slate = addImage(popup.panel, "slate", "Dialogs/slate", {125, 125}).node();
    gate.txtAsk = addLabel(slate, "question", {}, {}, {380, 90}, 64);
    gate.txtAsk->color = Color::white();
    for (int index = 0; index < 6; ++index) {
        // The first answer lands at (125 - 154, -98 + 62) = (-29, -36), and the rest follow row by
        // row to the right and below.
        const Vec2 place = Vec2(125, -98) + gridPlace(index, 3, 2, {154, 124});
        Node& card = addCard(popup.panel, "answer", place, {130, 102}).node();
        // The gate is given only the button, so the blank number has to be reached as a child of
        // the button's node.
        addLabel(card, "number", {}, {}, {110, 70}, 50);
        gate.btnAns.push_back(makeButton(card));
    }
    return gate;
}

UIInfoGame& addInfoPopup(Node& canvas) {
    const Deployment::Links& links = deployment::current().links;
    // The joined string is empty only when all four links are, so a single link is enough for the
    // taller popup.
    const bool hasPages = !(links.company + links.social + links.iosStore + links.androidStore).empty();
    const PopupParts popup = addHeadedPopup(canvas, "information", {960, hasPages ? 590 : 500}, "ForParents");
    auto& info = makeDialog<UIInfoGame>(popup);

    Node& logo = addBox(popup.panel, "logo", {anchor::top, -240, -190});
    logo.scale = Vec2(0.5f);
    logo.add<SkeletonGraphic>("Title/logo").play("idle", true);
    addTermLabel(popup.panel, "about", "About", {anchor::top, 200, -190}, {440, 220}, 28).alignment = anchor::left;
    // Only the frieze depends on the links. The page cards below are built in either case, so the
    // fields of `info` are always set.
    if (!hasPages) addActivityFrieze(popup.panel, {0, -140});

    Node& pages = addBox(popup.panel, "pages", {anchor::bottom, 0, 150}, {860, 200});
    // Two columns take 2 * 410 + 16 = 836 of the 860 in width, and two rows take 2 * 90 + 16 = 196
    // of the 200 in height. Larger cards need a larger box.
    pages.add<GridLayout>(pageSize, 2).spacing = Vec2(16);
    info.btnCompany = addPage(pages, "company");
    // This text has a fixed term, while the other three are handed to `info` as references.
    info.btnCompany->node().find("text")->add<LocalisedText>("Website");
    info.btnFanpage = addPage(pages, "social");
    info.btnIOS = addPage(pages, "phone_store");
    info.btnAndroid = addPage(pages, "tablet_store");
    info.txtFanpage = info.btnFanpage->node().getInChildren<Text>();
    info.txtIOS = info.btnIOS->node().getInChildren<Text>();
    info.txtAndroid = info.btnAndroid->node().getInChildren<Text>();
    return info;
}

UILanguage& addLanguagePopup(Node& canvas) {
    const PopupParts popup = addHeadedPopup(canvas, "languages", {1090, 560}, "Language");
    auto& languages = makeDialog<UILanguage>(popup);
    // Each code is also the name of a picture under "Flags/", so a new language needs one there.
    for (const std::string code : {"en", "vi", "hi", "th", "es", "pt", "fr", "de", "ru", "id"})
        languages.dataLanguage.push_back({code, Sprite::load("Flags/" + code)});
    languages.cellPrefab = Prefab("language", buildLanguageCell);
    languages.scrollView =
        addScrollList(popup.panel, "list", {0, -16}, {1000, 428}, ScrollView::Axis::Vertical, languageSize, 5);
    languages.content = languages.scrollView->content;
    languages.content->add<ToggleGroup>();
    return languages;
}

} // namespace nursery
