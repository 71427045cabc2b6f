/*
 * Gives each test its own temporary folder and runs the bake program in it through a shell.
 * Sources go to root/assets, while the cache and the output land beside them, so a test starts
 * with nothing baked.
 */
#include "bake_fixture.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace nursery {

namespace fs = std::filesystem;

void Bake::SetUp() {
    std::string name = fs::temp_directory_path() / "nursery-bake-XXXXXX";
    // mkdtemp replaces the X's in place, so root is taken from name afterwards.
    ASSERT_TRUE(mkdtemp(name.data()));
    root = name;
}

void Bake::TearDown() {
    fs::remove_all(root);
}

Bake::Output Bake::run(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string text;
    char chunk[4096];
    while (const size_t size = fread(chunk, 1, sizeof chunk, pipe)) text.append(chunk, size);
    return {pclose(pipe) == 0, text};
}

std::string Bake::svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)" + body + "</svg>";
}

void Bake::write(const std::string& name, const std::string& text) const {
    const fs::path file = root / "assets" / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes here, so the next bake reads the full text.
    std::ofstream(file) << text;
}

Bake::Output Bake::bake(const std::string& output) const {
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("bake");
    return run(
        fmt::format("cd '{}' && NURSERY_BAKE_CACHE=cache '{}' assets {}", root.string(), program.string(), output));
}

std::string Bake::bakeAndOpen() const {
    const Output output = bake();
    EXPECT_TRUE(output.ok) << output.text;
    content::open(root / "content");
    return output.text;
}

} // namespace nursery
