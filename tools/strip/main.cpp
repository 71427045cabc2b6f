#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/scene/world.h"
#include "engine/skeleton/data/rig_data.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/storage/content.h"

namespace nursery {
namespace {

constexpr std::string_view usage =
    "usage: strip RIG CLIP[,CLIP...] OUT.png [--skin S[,S...]] [--frames N] [--attach SLOT=SPRITE]... [--scale X]\n"
    "Draws a row of frames, from start to end, for each clip and skin. \"all\" stands for every clip or skin, and a\n"
    "clip name that ends in * for every clip that starts so.";
/// In pixels: a frame's longer side unless a scale is given, the space around it, and the bound on its sides.
constexpr float usualSide = 240, margin = 8, longestSide = 2000;
constexpr double mostPixels = 2e8;

/// What the command line asks for.
struct Request {
    std::string rig, file;
    std::vector<std::string> clips, skins{""};
    std::vector<std::pair<std::string, std::string>> attachments;
    int frames = 8;
    /// 0 to fit.
    float scale = 0;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ',');) pieces.push_back(piece);
    return pieces;
}

float numberOf(const std::string& option, const std::string& text, float least, float most) {
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    if (*end || !(number >= least && number <= most))
        throw std::invalid_argument(fmt::format("{} takes a number from {} to {}", option, least, most));
    return number;
}

Request parse(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3 || arguments.size() % 2 == 0) throw std::invalid_argument(std::string(usage));
    Request request{arguments[0], arguments[2], split(arguments[1])};
    for (std::size_t i = 3; i < arguments.size(); i += 2) {
        const std::string &option = arguments[i], &value = arguments[i + 1];
        if (option == "--skin") {
            request.skins = split(value);
        } else if (option == "--frames") {
            request.frames = int(numberOf(option, value, 1, 100));
        } else if (option == "--scale") {
            request.scale = numberOf(option, value, 0.01f, 10);
        } else if (const auto sign = value.find('='); option == "--attach" && sign != value.npos) {
            request.attachments.emplace_back(value.substr(0, sign), value.substr(sign + 1));
        } else {
            throw std::invalid_argument(std::string(usage));
        }
    }
    return request;
}

/// One clip in one skin.
struct Row {
    std::string clip, skin;
};

std::vector<Row> rowsOf(const Request& request, const Skeleton& skeleton) {
    std::vector<std::string> clips, skins = request.skins;
    for (const std::string& asked : request.clips) {
        if (asked != "all" && !asked.ends_with('*')) {
            clips.push_back(asked);
            continue;
        }
        for (const auto& [name, clip] : skeleton.rig()->clips)
            if (asked == "all" || name.starts_with(asked.substr(0, asked.size() - 1))) clips.push_back(name);
    }
    if (skins == std::vector<std::string>{"all"}) skins = skeleton.skinNames();
    if (skins.empty()) skins.emplace_back();
    std::vector<Row> rows;
    for (const std::string& clip : clips)
        for (const std::string& skin : skins) rows.push_back({clip, skin});
    if (rows.empty()) throw std::invalid_argument("no clip matches");
    return rows;
}

/// Puts the skeleton in each frame's pose in turn, and calls `visit` with the frame's column and row.
template <class Visit>
void forEachFrame(const Request& request, const std::vector<Row>& rows, Skeleton& skeleton, Visit visit) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (!rows[row].skin.empty()) skeleton.setSkin(rows[row].skin);
        skeleton.setSlotsToSetupPose();
        for (const auto& [slot, name] : request.attachments) {
            skeleton.setAttachment(slot, name);
            skeleton.slot(slot).color.a = 1;
        }
        skeleton.clearTracks();
        TrackEntry& entry = skeleton.play(rows[row].clip);
        skeleton.advance(0);
        for (int column = 0; column < request.frames; ++column) {
            entry.trackTime = entry.duration() * float(column) / float(std::max(request.frames - 1, 1));
            visit(column, row);
        }
    }
}

void copyMiddle(Texture& from, glm::ivec2 size, Texture& to, glm::ivec2 corner) {
    const glm::ivec2 start = (glm::ivec2(from.width(), from.height()) - size) / 2;
    const auto offset = [](const Texture& texture, glm::ivec2 at) {
        return (std::ptrdiff_t(at.y) * texture.width() + at.x) * 4;
    };
    for (int y = 0; y < size.y; ++y)
        std::copy_n(from.editPixels().begin() + offset(from, start + glm::ivec2(0, y)), size.x * 4,
                    to.editPixels().begin() + offset(to, corner + glm::ivec2(0, y)));
}

TexturePtr drawStrip(const Request& request, SkeletonAnimation& skeleton) {
    const std::vector<Row> rows = rowsOf(request, skeleton);
    Rect all;
    forEachFrame(request, rows, skeleton, [&](int, int) {
        const Rect one = skeleton.bounds();
        all = {glm::min(all.min, one.min), glm::max(all.max, one.max)};
    });
    const Vec2 extent = glm::max(all.size() * pixelsPerUnit, Vec2(1));
    const float side = std::max(extent.x, extent.y);
    const float scale =
        std::min(request.scale > 0 ? request.scale : std::min(1.0f, usualSide / side), longestSide / side);
    const glm::ivec2 cell(extent * scale + 2 * margin);
    if (double(cell.x) * cell.y * request.frames * double(rows.size()) > mostPixels)
        throw std::invalid_argument("the picture would be too large");

    const float height = std::max(float(cell.y), float(cell.x) * 2 / 3) + 2;
    screen::resize({height * 1.5f, height});
    Camera& camera = Camera::main();
    const float zoom = scale * pixelsPerUnit * camera.view().size().y / screen::size().y;
    skeleton.node().scale = Vec2(zoom);
    skeleton.node().position = -all.centre() * zoom;

    TexturePtr strip = Texture::create(cell.x * request.frames, cell.y * int(rows.size()));
    forEachFrame(request, rows, skeleton, [&](int column, int row) {
        if (column == 0)
            fmt::print("row {}: {} {} ({} s)\n", row + 1, rows[row].clip, rows[row].skin,
                       skeleton.current()->duration());
        camera.background = Color::hex((column + row) % 2 ? 0xd9ecf2 : 0xe9f4f7);
        copyMiddle(*Display::current().capture(), cell, *strip, cell * glm::ivec2(column, int(rows.size()) - 1 - row));
    });
    return strip;
}

int run(const Request& request) {
    content::open(content::locate());
    World world;
    const RigPtr rig = findRig(request.rig);
    if (!rig) throw std::invalid_argument(fmt::format("there is no rig \"{}\"", request.rig));
    Node& root = world.buildRoot("Strip", [&](Node& node) { node.add<SkeletonAnimation>(rig); });
    world.openRoot(root);

    std::ofstream file(request.file, std::ios::binary);
    if (!(file << drawStrip(request, root.require<SkeletonAnimation>())->toPng()).flush())
        throw std::runtime_error(fmt::format("cannot write {}", request.file));
    for (const std::string& fault : faults::all()) fmt::print(stderr, "{}\n", fault);
    return faults::all().empty() ? 0 : 1;
}

} // namespace
} // namespace nursery

int main(int count, char** arguments) {
    try {
        return nursery::run(nursery::parse({arguments + 1, arguments + count}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
