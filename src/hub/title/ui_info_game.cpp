/*
 * On start, each button is shown or hidden by whether the deployment has a link for it, and is
 * wired to open that link.
 */
#include "hub/title/ui_info_game.h"

#include "engine/online/deployment.h"
#include "engine/online/device.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/control.h"

namespace nursery {

void UIInfoGame::OnpenURL(const std::string& link) {
    if (!link.empty()) device::openLink("https://" + link);
}

void UIInfoGame::onStart() {
    UIMiniGameBase::onStart();
    const Deployment::Links& links = deployment::current().links;
    btnCompany->node().setActive(!links.company.empty());
    btnCompany->onClick.add(this, [link = links.company] { device::openLink(link); });
    offerPage(*btnFanpage, *txtFanpage, links.social);
    offerPage(*btnIOS, *txtIOS, links.iosStore);
    offerPage(*btnAndroid, *txtAndroid, links.androidStore);
}

void UIInfoGame::offerPage(Button& button, Text& text, const std::string& link) {
    button.node().setActive(!link.empty());
    button.onClick.add(this, [link] { OnpenURL(link); });
    text.text = link;
}

} // namespace nursery
