#pragma once

#include "foundations/ui/ui_mini_game_base.h"

namespace nursery {

class Button;
class Text;

/// The information popup: the maker's pages and the store pages. A page that the deployment does not name is left out.
class UIInfoGame : public UIMiniGameBase {
public:
    Ref<Text> txtFanpage, txtIOS, txtAndroid;
    Ref<Button> btnCompany, btnFanpage, btnIOS, btnAndroid;

    /// Opens a link that is written without its scheme.
    static void OnpenURL(const std::string& link);

    void onStart() override;

private:
    void offerPage(Button& button, Text& text, const std::string& link);
};

} // namespace nursery
