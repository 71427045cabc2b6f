#include "engine/graphics/changed_areas.h"

#include <unordered_map>

#include "engine/graphics/quad.h"

namespace nursery {
namespace {

/// The changes are gathered on a grid of squares of this side, in pixels, which joins what lies close together.
constexpr int tile = 32;
/// Each rectangle is a walk of the frame, and Mesa's software renderer keeps memory for each of those that a frame
/// draws: at the title, 24 of them took 2.5 MiB more than 8, which drew 9 % more pixels for the same time.
constexpr std::size_t mostAreas = 8;
/// Beyond this share of the whole, the whole is drawn.
constexpr float mostOfTheWhole = 0.85f;

Rect unionOf(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The pixels that drawing the union costs beyond drawing the two.
float wasteOfJoining(const Rect& a, const Rect& b) {
    return areaOf(unionOf(a, b)) - areaOf(a) - areaOf(b) + areaOf(intersection(a, b));
}

void joinDownTo(std::vector<Rect>& areas, std::size_t count) {
    while (areas.size() > count) {
        std::size_t first = 0, second = 1;
        float least = wasteOfJoining(areas[0], areas[1]);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float waste = wasteOfJoining(areas[i], areas[j]);
                if (waste < least) std::tie(least, first, second) = std::tuple(waste, i, j);
            }
        }
        areas[first] = unionOf(areas[first], areas[second]);
        areas.erase(areas.begin() + long(second));
    }
}

std::unordered_map<std::uint64_t, int> countsOf(std::span<const DrawList::Mark> marks) {
    std::unordered_map<std::uint64_t, int> counts;
    for (const DrawList::Mark& mark : marks) ++counts[mark.key];
    return counts;
}

/// The keys of `marks` that `others` counts too, as often as both have them, in their order.
std::vector<std::uint64_t> shared(std::span<const DrawList::Mark> marks,
                                  std::unordered_map<std::uint64_t, int> others) {
    std::vector<std::uint64_t> keys;
    for (const DrawList::Mark& mark : marks)
        if (auto found = others.find(mark.key); found != others.end() && found->second-- > 0) keys.push_back(mark.key);
    return keys;
}

/// The squares of the whole, row by row from the bottom, that something changes.
class Grid {
public:
    explicit Grid(const Rect& whole)
        : whole_(whole),
          columns_(int(std::ceil(whole.size().x / tile))),
          rows_(int(std::ceil(whole.size().y / tile))),
          marked_(std::size_t(std::max(columns_ * rows_, 0))) {}

    /// Marks the squares under the pixels of the marks that `others` does not have as often.
    void markUnmatched(std::span<const DrawList::Mark> marks, std::unordered_map<std::uint64_t, int> others) {
        for (const DrawList::Mark& mark : marks) {
            if (auto found = others.find(mark.key); found != others.end() && found->second > 0) {
                --found->second;
                continue;
            }
            const Rect area = intersection(mark.pixels, whole_);
            if (!(areaOf(area) > 0)) continue;
            const glm::ivec2 low = glm::ivec2(glm::floor((area.min - whole_.min) / float(tile)));
            const glm::ivec2 high = glm::ivec2(glm::ceil((area.max - whole_.min) / float(tile)));
            for (int row = std::max(low.y, 0); row < std::min(high.y, rows_); ++row)
                for (int column = std::max(low.x, 0); column < std::min(high.x, columns_); ++column)
                    marked_[std::size_t(row * columns_ + column)] = true;
        }
    }

    float markedShare() const {
        return marked_.empty() ? 0 : float(std::count(marked_.begin(), marked_.end(), true)) / float(marked_.size());
    }

    /// The marked squares as rectangles: runs along each row, and runs of rows where they span the same columns.
    std::vector<Rect> areas() const {
        std::vector<Rect> done;
        std::map<std::pair<int, int>, Rect> open;
        for (int row = 0; row <= rows_; ++row) {
            std::map<std::pair<int, int>, Rect> next;
            for (int column = 0; row < rows_ && column < columns_;) {
                if (!marked_[std::size_t(row * columns_ + column)]) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < columns_ && marked_[std::size_t(row * columns_ + column)]) ++column;
                const Rect run = squares({start, row}, {column, row + 1});
                const auto above = open.extract({start, column});
                next[{start, column}] = above ? unionOf(above.mapped(), run) : run;
            }
            for (const auto& [span, area] : open) done.push_back(area);
            open = std::move(next);
        }
        return done;
    }

private:
    Rect squares(glm::ivec2 from, glm::ivec2 to) const {
        return intersection({whole_.min + Vec2(from * tile), whole_.min + Vec2(to * tile)}, whole_);
    }

    Rect whole_;
    int columns_, rows_;
    std::vector<bool> marked_;
};

} // namespace

std::vector<Rect> changedAreas(std::span<const DrawList::Mark> before, std::span<const DrawList::Mark> after,
                               const Rect& whole) {
    const auto countsBefore = countsOf(before), countsAfter = countsOf(after);
    // What both draw must be drawn in the same order, or anything may look different.
    if (shared(before, countsAfter) != shared(after, countsBefore)) return {whole};

    Grid grid(whole);
    grid.markUnmatched(before, countsAfter);
    grid.markUnmatched(after, countsBefore);
    if (grid.markedShare() > mostOfTheWhole) return {whole};
    std::vector<Rect> areas = grid.areas();
    joinDownTo(areas, mostAreas);
    return areas;
}

std::vector<Rect> uncovered(const Rect& area, std::span<const Rect> covers) {
    std::vector<Rect> left{area};
    for (const Rect& cover : covers) {
        std::vector<Rect> next;
        for (const Rect& part : left) {
            const Rect hole = intersection(part, cover);
            if (!(areaOf(hole) > 0)) {
                next.push_back(part);
                continue;
            }
            // The bands below and above the hole, and beside it.
            const std::array pieces{Rect{part.min, {part.max.x, hole.min.y}}, Rect{{part.min.x, hole.max.y}, part.max},
                                    Rect{{part.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                                    Rect{{hole.max.x, hole.min.y}, {part.max.x, hole.max.y}}};
            for (const Rect& piece : pieces)
                if (areaOf(piece) > 0) next.push_back(piece);
        }
        left = std::move(next);
    }
    return left;
}

} // namespace nursery
