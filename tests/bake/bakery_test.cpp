/*
 * Checks the bake as a whole: what it reports, what it makes again, what it removes, and how the
 * opened content finds the results. Tests write sources, bake, and compare the printed text, the
 * files on disk and the lookups. An unchanged bake prints nothing, so the printed text tells how
 * much work was done. Lookups go through the content opened last, so anything needed from an
 * earlier bake is copied before the next one.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <map>

#include "bake_fixture.h"
#include "engine/base/faults.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Bake, BadSourceIsNamedWithItsReasonAndTheRestIsBaked) {
    const std::string tune = "X:1\nT:T\nM:4/4\nL:1/4\nK:C\n";
    const struct {
        std::string file, text, reason;
    } cases[] = {
        {"open.svg", svg("\n<g id='a'>"), "line 2"},
        {"dangling.svg", svg("<g id='a'><use href='#nope'/></g>"), "nope"},
        {"include.svg", svg("<?include gone.defs.svg?><g id='a'/>"), "gone.defs.svg"},
        {"empty.svg", svg("<g id='a'/>"), "draws nothing"},
        {"box.svg", svg("<g id='a' data-box='1 2 3'/>"), "data-box"},
        {"huge.svg", svg("<g id='a'><rect width='90000' height='90000'/></g>"), "more than 4096"},
        {"nameless.rig.json", "{}", "\"rig\""},
        {"orphan.rig.json", R"({"rig": "R", "extends": true})", "no base file"},
        {"cut.data.json", "{\n\"a\": ", "line 2"},
        {"twice.data.json", R"({"a": 1, "a": 2})", "twice"},
        {"same.data.json", R"({"good": 2})", "good.data.json"},
        {"kind.sounds", "a: pop\nb: plop", "line 2: there is no sound \"plop\""},
        {"option.sounds", "a: pop gian=3", "gian"},
        {"colon.sounds", "a pop", "line 1"},
        {"phrase.sounds", "a: baby sing", "sing"},
        {"effect.sounds", "a: sox \"synth .1 sine 300 nonsense\"", "sox failed"},
        {"pathless.abc", tune + "CDEF|\n", "%%resource"},
        {"bar.abc", "%%resource m\n" + tune + "CDEF|CDE|CDEF|\n", "Bar"},
    };
    // This record stays through all the cases and shows that one bad source does not stop the
    // others. It is also the file that same.data.json clashes with.
    write("good.data.json", R"({"good": 1})");
    for (const auto& [file, text, reason] : cases) {
        write(file, text);
        const Output output = bake();
        EXPECT_FALSE(output.ok) << file;
        EXPECT_THAT(output.text, AllOf(HasSubstr(file), HasSubstr(reason)));
        content::open(root / "content");
        EXPECT_TRUE(content::findRecord("good")) << file;
        // Removed so that the next case fails for its own reason alone.
        fs::remove(root / "assets" / file);
    }
}

TEST_F(Bake, MakesOnlyWhatChangedAndRemovesWhatIsStale) {
    write("shared/dot.defs.svg", svg("<circle id='dot' r='5'/>"));
    write("a/a.svg", svg("<?include shared/dot.defs.svg?><g id='a'><use href='#dot'/></g>"));
    write("b.svg", svg("<g id='b'><circle r='9'/></g>"));
    write("c.sounds", "one: pop\ntwo: click");
    // The four are the sprites a and b and the clips one and two. The defs file makes nothing of
    // its own.
    EXPECT_EQ(bakeAndOpen(), "baked 4\n");
    EXPECT_EQ(bakeAndOpen(), "");
    // A copy, since the next bake reopens the content and the old page path is still needed.
    const content::SpriteEntry before = *content::findSprite("a");

    write("shared/dot.defs.svg", svg("<circle id='dot' r='50'/>"));
    // The changed file is included by a.svg alone, so b stays as it was.
    EXPECT_EQ(bakeAndOpen(), "baked 1\n");
    EXPECT_GT(content::findSprite("a")->size.x, before.size.x);
    EXPECT_FALSE(fs::exists(before.page));

    write("c.sounds", "# Moved down.\none: pop\ntwo: knock");
    // The added comment moves both sounds down a line, but just "two" has new text, so "one" is
    // not made again.
    EXPECT_EQ(bakeAndOpen(), "baked 1\n");
    write("style.css", "circle { fill: red }");
    // The style sheet affects both sprites and neither clip.
    EXPECT_EQ(bakeAndOpen(), "baked 2\n");

    // Both paths are taken now, because "one" can no longer be found after the next bake.
    const fs::path clip = content::findClip("one")->file, page = content::findSprite("b")->page;
    fs::remove(root / "assets/c.sounds");
    fs::remove(page);
    // Nothing is reported although the deleted page comes back: restoring it does not count as
    // baking.
    EXPECT_EQ(bakeAndOpen(), "");
    EXPECT_FALSE(content::findClip("one"));
    EXPECT_FALSE(fs::exists(clip));
    EXPECT_TRUE(fs::exists(page));
}

TEST_F(Bake, SeveralBakesShareOneCache) {
    for (int i = 1; i <= 12; ++i)
        write(fmt::format("{}.svg", i), svg(fmt::format("<g id='{0}'><circle r='{0}0'/></g>", i)));
    std::vector<std::future<Output>> bakes;
    // Two bakes write to the same folder "a" at once, while the others share just the cache with
    // them.
    for (const char* output : {"a", "a", "b", "c"})
        bakes.push_back(std::async(std::launch::async, [=, this] { return bake(output); }));
    for (auto& running : bakes) EXPECT_TRUE(running.get().ok);
    EXPECT_TRUE(run(fmt::format("cd '{}' && diff -r a b && diff -r a c", root.string())).ok);
    // One cache entry for each of the 12 sprites, so neither duplicates nor half-written files
    // remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "cache"), {}), 12);
}

TEST_F(Bake, RecordsAndRigsAreFoundByTheirPaths) {
    write("r.data.json", R"({"F/n10": 1, "F/n2": {"z": 1, /* kept */ "a": 2}, "F/sub/x": 3, "Fx/y": 4})");
    write("a.rig.json", R"({"rig": "Baby", "extends": true})");
    write("b.rig.json", "// The base.\n{\"rig\": \"Baby\"}");
    bakeAndOpen();

    // The keys keep the order of the source, z before a, and the comment is dropped.
    EXPECT_EQ(content::record("F/n2").dump(), R"({"z":1,"a":2})");
    // Numbers sort by value, so n2 precedes n10. Neither the deeper F/sub/x nor Fx/y, which merely
    // shares the first letter, is in the folder F.
    EXPECT_THAT(content::list(content::Kind::Record, "F"), ElementsAre("F/n2", "F/n10"));
    // The base file comes first although a.rig.json sorts before it, so that extensions follow
    // what they extend.
    EXPECT_THAT(content::findRigFiles("Baby"),
                ElementsAre(testing::ResultOf([](const fs::path& file) { return file.string(); },
                                              testing::EndsWith("b.rig.json")),
                            testing::_));
    EXPECT_TRUE(fs::exists(content::folder() / "fonts/thai.ttf"));

    EXPECT_TRUE(content::record("absent").empty());
    EXPECT_THAT(faults::all(), testing::Contains(HasSubstr("absent")));
    // The fault was provoked on purpose and must not linger in the shared list.
    faults::clear();
}

TEST_F(Bake, EachEntryIsMarkedWithTheFolderOfItsSource) {
    write("loose.data.json", R"({"loose": 1})");
    write("care/top.data.json", R"({"top": 1})");
    write("care/bath/deep/more/deeper.sounds", "deep: pop");
    write("care/bath/tub.svg", svg("<g id='tub'><circle r='9'/></g>"));
    bakeAndOpen();
    std::map<std::string, std::string> packages;
    for (const auto& entry : nlohmann::json::parse(std::ifstream(root / "content/index.json")))
        packages[entry.at("path")] = entry.at("package");
    // A package is at most two folders deep: care/bath/deep/more gives care/bath. A source
    // directly in the assets folder gets "assets".
    EXPECT_EQ(packages, (std::map<std::string, std::string>{
                            {"loose", "assets"}, {"top", "care"}, {"deep", "care/bath"}, {"tub", "care/bath"}}));
}

TEST_F(Bake, MalformedIndexIsRefusedByName) {
    const auto open = [&] { content::open(root); };
    const auto isRefused = testing::ThrowsMessage<std::runtime_error>(HasSubstr("index.json"));
    // At this point root holds no index at all, which must be refused in the same way.
    EXPECT_THAT(open, isRefused);
    // In turn: cut off text, a value that is not a list, a clip without its other fields, and a
    // sprite that reaches 4 + 8 = 12 on a page of 8.
    for (const char* text : {"[{", "7", R"([{"kind": "clip", "path": "a"}])",
                             R"([{"kind": "sprite", "path": "a", "file": "a.png", "page": [8, 8], "corner": [4, 4],
                                  "size": [8, 8], "pivot": [0, 0], "scale": 1}])"}) {
        std::ofstream(root / "index.json") << text;
        EXPECT_THAT(open, isRefused) << text;
    }
}

} // namespace
} // namespace nursery
