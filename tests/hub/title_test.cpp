/*
 * Drives the title: the arrival of logo and baby, the fan of settings, the languages, and the gate
 * that asks a sum before a link or a shared text leaves the game. open() swaps the device's ways
 * out for functions that write to reached, so a test can tell what got through and when. deploy()
 * takes effect with the next start, so it comes before open(). The quit question is tried at the
 * end on a bare stage.
 */
#include <gmock/gmock.h>

#include "engine/online/device.h"
#include "engine/scene/time.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/storage/content.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "foundations/sound/sound_manager.h"
#include "hub/dialogs/parental_gate.h"
#include "hub/hub_walkthrough.h"
#include "hub/title/home_scene.h"
#include "hub/title/ui_language.h"
#include "scenes/kit/quit_question.h"
#include "scenes/kit/ui.h"
#include "support/stage.h"
#include "support/temporary_folder.h"

#include <nlohmann/json.hpp>

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Title : public HubWalkthrough {
protected:
    void open() {
        start("Home");
        device::host().openLink = [this](const std::string& link) { reached.push_back(link); };
        device::host().share = [this](const std::string& title, const std::string& text) {
            reached.push_back(title + ": " + text);
        };
        tap("settings");
        wait(0.5f);
    }

    void deploy() {
        options.engine.deployment = folder.path / "deployment.json";
        ASSERT_TRUE(files::write(options.engine.deployment, R"({
            "companyLink": "https://maker.example", "socialLink": "social.example/nursery",
            "iosStoreLink": "phones.example/nursery", "androidStoreLink": "tablets.example/nursery",
            "shareTitle": "Look", "shareText": "A game", "shareLink": "https://maker.example/nursery",
            "promotionStorePage": "https://store.example/{id}"})"));
    }

    /// The places of the buttons that show the product of the question on screen.
    std::vector<int> rightAnswers() {
        const UIConfirm& gate = *HomeScene::Ins->uIAskYourParent;
        const std::string& question = gate.txtAsk->text;
        EXPECT_THAT(question, testing::MatchesRegex("[5-9] X [5-9] = \\?"));
        // In "7 X 8 = ?" the factors stand at positions 0 and 4, and taking '0' from each
        // character gives 7 * 8 = 56. This relies on factors of one digit, which the pattern above
        // checks.
        const std::string product = std::to_string((question[0] - '0') * (question[4] - '0'));
        std::vector<int> places;
        for (int place = 0; place < int(gate.btnAns.size()); ++place)
            if (gate.btnAns[place]->node().getInChildren<Text>()->text == product) places.push_back(place);
        return places;
    }

    void answer(bool rightly) {
        waitFor("answer");
        wait(0.6f);
        const auto& buttons = HomeScene::Ins->uIAskYourParent->btnAns;
        // A wrong answer is the button after the right one, wrapping round: with three buttons and
        // the right one at 2, (2 + 1) % 3 gives 0. It is surely wrong only because the product
        // appears once. at(0) throws when no button shows the product.
        tap(pixelOf(buttons[(rightAnswers().at(0) + !rightly) % buttons.size()]->node().worldPosition()));
        wait(0.3f);
    }

    TemporaryFolder folder;
    /// What has left the game: links and shared texts.
    std::vector<std::string> reached;
};

TEST_F(Title, BringsInTheLogoAndTheBaby) {
    start("Home");
    wait(0.7f);
    shot("title_arriving");
    // The baby comes later than the logo: not yet after 0.7 s, but within 2.7 s.
    EXPECT_FALSE(HomeScene::Ins->babyAnimation->node().isActive());
    wait(2);
    shot("title");
    EXPECT_TRUE(HomeScene::Ins->babyAnimation->node().isActive());
    EXPECT_TRUE(HomeScene::Ins->logoAnimation->isPlaying("idle"));
    tap("MoreGamesClose");
    wait(1);
    shot("title_without_wall");
}

TEST_F(Title, FansOutItsSettingsAndRemembersThem) {
    open();
    shot("fan");
    for (const char* button : {"sound", "music", "info", "share", "language", "play"}) EXPECT_TRUE(sees(button));
    tap("sound");
    // The volume reads -80 once the toggle is off and 1 when it is on again.
    EXPECT_EQ(SoundManager::VolumeSound(), -80);
    // The same button folds the fan up again.
    tap("settings");
    wait(0.5f);
    EXPECT_FALSE(sees("language"));

    // From here on the toggles can only know their state from what was stored.
    restart();
    tap("settings");
    wait(0.5f);
    EXPECT_FALSE(HomeScene::Ins->btnSound->isOn());
    EXPECT_TRUE(HomeScene::Ins->btnMusic->isOn());
    tap("sound");
    tap("music");
    EXPECT_EQ(SoundManager::VolumeSound(), 1);
    EXPECT_EQ(SoundManager::VolumeMusic(), -80);
}

TEST_F(Title, KeepsTheChosenLanguage) {
    open();
    tap("language");
    wait(1);
    forgetSounds();
    tap("en");
    EXPECT_TRUE(heard("DataSoundCommom_click"));
    // This tap is heard but logs no event, unlike the one on "th" below.
    EXPECT_FALSE(logged("language_en"));
    tap("th");
    wait(0.2f);
    shot("languages");
    EXPECT_TRUE(logged("language_th"));
    EXPECT_EQ(HomeScene::Ins->uiLanguage->node().getInChildren<Text>()->text, "ภาษา");
    tap("close");
    waitFor("play");

    restart();
    EXPECT_EQ(localisation::language(), "th");
}

TEST_F(Title, KeepsEveryLanguageAcrossARestart) {
    open();
    const nlohmann::json terms = content::record("Localisation/Terms");
    // A copy, because restart() replaces the title scene in each pass and a reference into the old
    // one would dangle.
    const std::vector<DataLanguage> languages = HomeScene::Ins->uiLanguage->dataLanguage;
    for (const DataLanguage& language : languages) {
        EXPECT_TRUE(language.flag) << language.code;
        tap("language");
        wait(1);
        tap(language.code);
        tap("close");
        waitFor("play");

        restart();
        EXPECT_EQ(localisation::language(), language.code);
        // A restart folds the fan, so it is opened again here. It then stays open, which is why
        // the next pass can tap "language" at once.
        tap("settings");
        wait(0.5f);
        tap("language");
        wait(1);
        EXPECT_EQ(HomeScene::Ins->uiLanguage->node().getInChildren<Text>()->text,
                  terms["Language"][language.code].get<std::string>());
        shot("languages_" + language.code);
        tap("close");
        waitFor("play");
    }
}

TEST_F(Title, HasEveryTermInEveryLanguage) {
    start("Home");
    const auto& languages = HomeScene::Ins->uiLanguage->dataLanguage;
    EXPECT_EQ(languages.size(), 10u);
    for (const auto& [term, texts] : content::record("Localisation/Terms").items()) {
        // These terms need not exist in each language.
        if (term.starts_with("Language/")) continue;
        for (const DataLanguage& language : languages) EXPECT_TRUE(texts.contains(language.code)) << term;
    }
}

TEST_F(Title, LetsNothingOutWithoutARightAnswer) {
    deploy();
    open();
    tap("share");
    answer(false);
    shot("gate");
    // The gate stays open after a wrong answer, so it has to be closed by hand, and nothing is
    // shared.
    EXPECT_EQ(timesHeard("Eat_chon_sai"), 1) << "a wrong answer sounds wrong";
    tap("close");
    waitFor("share");
    EXPECT_THAT(reached, IsEmpty());

    tap("share");
    answer(true);
    EXPECT_EQ(timesHeard("Eat_chon_sai"), 1);
    EXPECT_THAT(reached, IsEmpty()) << "not before the gate has gone";
    waitFor("share");
    EXPECT_THAT(reached, ElementsAre("Look: A game https://maker.example/nursery"));

    reached.clear();
    tap("MoreGamesLink");
    answer(false);
    EXPECT_THAT(reached, IsEmpty());
    // The same gate takes another try. answer() reads the question on screen again, so it doesn't
    // matter whether the sum has changed.
    answer(true);
    waitFor("share");
    EXPECT_THAT(reached, ElementsAre(testing::StartsWith("https://store.example/")));
}

TEST_F(Title, SharesItsOwnDescriptionWhereNoneIsDeployed) {
    open();
    tap("share");
    answer(true);
    waitFor("share");
    EXPECT_THAT(reached, ElementsAre(testing::HasSubstr("four babies")));
}

TEST_F(Title, ShowsTheRightNumberOnlyOnce) {
    start("Home");
    // Questions are drawn at random, so many are looked at. Each must show its product on exactly
    // one button, and indexTrue must name that button.
    for (int question = 0; question < 500; ++question) {
        HomeScene::Ins->OpenLinkOurGame("https://maker.example");
        ASSERT_THAT(rightAnswers(), ElementsAre(HomeScene::Ins->uIAskYourParent->indexTrue));
    }
}

TEST_F(Title, OffersOnlyThePagesThatAreDeployed) {
    const auto openInformation = [&] {
        open();
        tap("info");
        answer(true);
        wait(1);
    };
    openInformation();
    shot("information_empty");
    // With nothing deployed, the close button is the one thing left to tap.
    EXPECT_EQ(targets().size(), 1u);
    tap("close");
    waitFor("play");

    deploy();
    openInformation();
    shot("information");
    // The gate was passed on the way to this page, so the links open without another question.
    for (const char* page : {"company", "social", "phone_store", "tablet_store"}) tap(page);
    EXPECT_THAT(reached, ElementsAre("https://maker.example", "https://social.example/nursery",
                                     "https://phones.example/nursery", "https://tablets.example/nursery"));
}

TEST_F(Title, HasASecondGateThatCallsBackBeforeItHides) {
    start("Home");
    const UIConfirm& first = *HomeScene::Ins->uIAskYourParent;
    Node& popup = first.node();
    auto& gate = popup.add<UIAskYourParent>();
    // Copies the question's text and buttons, so the second gate works on the widgets that
    // answer() reads through the first. The view and the close button aren't part of GateQuestion
    // and follow by hand.
    static_cast<GateQuestion&>(gate) = first;
    gate.view = first.view;
    gate.btnClose = first.btnClose;

    std::vector<bool> hidingWhenPassed;
    // Notes at each call whether the popup was already hiding. One false means a single call, made
    // before the hiding began.
    gate.Show([&](bool) { hidingWhenPassed.push_back(gate.view->IsHiding()); });
    answer(false);
    EXPECT_THAT(hidingWhenPassed, IsEmpty());
    answer(true);
    waitFor("play");
    EXPECT_THAT(hidingWhenPassed, ElementsAre(false));
}

using QuitQuestion = Stage;

TEST_F(QuitQuestion, StopsTheGameUntilItIsAnswered) {
    open([](Node& scene) { addQuitQuestion(addCanvas(scene)); });
    UIQuit& quit = *root().getInChildren<UIQuit>();
    std::string answers;
    // "No" can be given repeatedly, and each showing must stop time anew. The answers add up to
    // "n", "nn", "nny".
    for (const char* button : {"no", "no", "yes"}) {
        quit.Show([&] { answers += "y"; }, [&] { answers += "n"; });
        wait(1);
        shot("quit");
        EXPECT_EQ(gameTime::scale(), 0);
        tap(button);
        wait(1);
        EXPECT_EQ(gameTime::scale(), 1);
    }
    EXPECT_EQ(answers, "nny");
    // After "yes" the question stays on screen, though time runs again.
    EXPECT_TRUE(sees("yes"));
}

} // namespace
} // namespace nursery
