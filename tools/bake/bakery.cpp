/*
 * Bakes an assets folder in two parallel passes and a serial one. Worker threads first turn each
 * file into jobs, then fetch each job's result from the cache or make it. After that the calling
 * thread alone feeds the results, in the order of the sorted sources, to an Output, which copies
 * files, collects the index and removes what is stale. Errors are kept with their item, so a bad
 * source does not stop the others. finish() has to come after the last add() and place(), since it
 * deletes files that they did not name.
 */
#include "bakery.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "fonts.h"
#include "job.h"

namespace nursery::bake {
namespace {

/// A file below the assets folder.
struct Source {
    fs::path file;
    std::vector<Job> jobs;
    std::string error;
};

/// A job and what came of it.
struct Result {
    std::string origin;
    std::string package;
    Job job;
    Json entries = Json::array();
    bool made = false;
    std::string error;
};

/// Works on every item, on all cores; what an item throws becomes its `error`.
template <class Item, class Work>
void inParallel(std::vector<Item>& items, Work work) {
    // The shared counter gives each index to one worker, so the items need no lock. It is declared
    // before the workers and so outlives them: the threads are joined when their vector is
    // destroyed, at the end of this function.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when the number is unknown; one worker then does
    // everything.
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < items.size(); index = next++) {
                try {
                    work(items[index]);
                } catch (const std::exception& error) {
                    items[index].error = error.what();
                }
            }
        });
    }
}

std::vector<Source> findSources(const fs::path& assets) {
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) sources.push_back({entry.path()});
    }
    // The iterator promises no order. Sorting keeps the index the same from run to run, and
    // settles which of two sources with the same path is added first.
    std::ranges::sort(sources, {}, &Source::file);
    return sources;
}

/// The folder of a source below the assets, at most two steps deep, such as "care/bath": the page of the browser
/// build downloads the content in packages of that name.
std::string packageOf(const fs::path& file, const fs::path& assets) {
    fs::path package;
    int steps = 0;
    // "care/bath/toys/duck.svg" gives "care/bath"; a file directly in the assets folder has no
    // steps and gives "assets".
    for (const fs::path& step : file.lexically_relative(assets).parent_path()) {
        if (steps++ < 2) package /= step;
    }
    return package.empty() ? "assets" : package.generic_string();
}

std::vector<Job> jobsOf(const fs::path& file, const fs::path& assets) {
    const std::string name = file.filename();
    // A .defs.svg file makes no job by itself; it falls through to the empty list, as does any
    // name not matched below.
    if (name.ends_with(".svg") && !name.ends_with(".defs.svg")) return sheetJobs(file, assets);
    if (name.ends_with(".rig.json")) return rigJobs(file);
    if (name.ends_with(".data.json")) return recordJobs(file);
    if (name.ends_with(".abc")) return scoreJobs(file);
    if (name.ends_with(".sounds")) return recipeJobs(file);
    return {};
}

/// A result enters the cache by one rename, so other bakes see all of it or nothing.
void obtain(Result& result, const fs::path& cache) {
    const fs::path kept = cache / result.job.key;
    if (!fs::exists(kept / "entries.json")) {
        // Lies inside the cache, so that the rename stays within one file system.
        const ScratchFolder scratch(cache);
        writeFile(scratch.path() / "entries.json", result.job.make(scratch.path()).dump());
        // When another bake has already put its filled folder there, the rename fails, the scratch
        // folder is deleted, and the other's result is read below. After a rename that worked, the
        // scratch path is gone and its removal does nothing. If neither left a result, readFile
        // throws.
        std::error_code anotherBakeWasFirst;
        fs::rename(scratch.path(), kept, anotherBakeWasFirst);
        result.made = true;
    }
    result.entries = Json::parse(readFile(kept / "entries.json"));
}

/// The content folder while it is being filled.
class Output {
public:
    Output(fs::path folder, std::vector<std::string>& errors) : folder_(std::move(folder)), errors_(errors) {}

    void add(Result& result, const fs::path& cache) {
        // A result that failed still has its empty array, so it adds nothing.
        for (Json& entry : result.entries) {
            if (!claim(entry, result.origin)) continue;
            entry["package"] = result.package;
            if (entry.contains("file")) {
                // The key is part of the name, so a file that is already there is up to date.
                const std::string file = entry["file"];
                // Kind "rig", key K and file "cat.rig.json" give "rigs/K-cat.rig.json".
                const std::string name = fmt::format("{}s/{}-{}", entry.value("kind", ""), result.job.key, file);
                place(cache / result.job.key / file, name);
                entry["file"] = name;
            }
            index_ += (index_.empty() ? "" : ",\n") + entry.dump();
        }
    }

    void place(const fs::path& from, const std::string& name) {
        const fs::path to = folder_ / name;
        // The path enters files_ even when no copy is needed, because removeStaleFiles deletes
        // what is not in that set. An existing file of another size is written again.
        if (!files_.insert(to).second || (fs::exists(to) && fs::file_size(to) == fs::file_size(from))) return;
        fs::create_directories(to.parent_path());
        writeFile(to, readFile(from));
    }

    void finish() {
        // Waits until the end, since a base may be added after the rigs that extend it.
        for (const auto& [rig, origin] : extensions_) {
            if (!origins_.contains({"rig", rig})) {
                errors_.push_back(fmt::format("{}: extends the rig \"{}\", which has no base file", origin, rig));
            }
        }
        const fs::path file = folder_ / "index.json";
        const std::string text = "[\n" + index_ + "\n]\n";
        // An unchanged index is left alone, and so keeps its time of modification.
        if (!fs::exists(file) || readFile(file) != text) writeFile(file, text);
        removeStaleFiles();
    }

private:
    bool claim(const Json& entry, const std::string& origin) {
        const std::string kind = entry["kind"];
        const std::string path = entry["path"];
        // Any number of entries may extend one path, so they skip the check for duplicates below.
        if (entry.value("extends", false)) {
            extensions_.emplace_back(path, origin);
            return true;
        }
        // try_emplace keeps the first origin; a later entry with the same kind and path is
        // reported and left out of the index.
        const auto [first, isNew] = origins_.try_emplace({kind, path}, origin);
        if (!isNew)
            errors_.push_back(fmt::format("{}: the {} \"{}\" is also in {}", origin, kind, path, first->second));
        return isNew;
    }

    void removeStaleFiles() const {
        // Only these folders are swept, so a new kind of file needs its folder, the kind with an
        // "s", in this list. The error code lets a folder that does not exist pass as an empty
        // one.
        for (const char* part : {"sprites", "coarse-sprites", "clips", "rigs", "fonts"}) {
            std::error_code absent;
            for (const auto& file : fs::directory_iterator(folder_ / part, absent)) {
                if (!files_.contains(file.path())) fs::remove(file.path());
            }
        }
    }

    fs::path folder_;
    std::vector<std::string>& errors_;
    std::string index_;
    std::set<fs::path> files_;
    std::map<std::pair<std::string, std::string>, std::string> origins_;
    std::vector<std::pair<std::string, std::string>> extensions_;
};

} // namespace

Outcome bakeAll(const fs::path& assets, const fs::path& output, const fs::path& cache) {
    std::vector<Source> sources = findSources(assets);
    fs::create_directories(output);
    fs::create_directories(cache);
    // The folder must exist before it can be opened for locking. The lock lasts until the return;
    // the cache has none, as obtain copes with several bakes there.
    const FolderLock lock(output);

    Outcome outcome;
    inParallel(sources, [&](Source& source) { source.jobs = jobsOf(source.file, assets); });
    std::vector<Result> results;
    for (Source& source : sources) {
        const std::string name = source.file;
        if (!source.error.empty()) outcome.errors.push_back(name + ": " + source.error);
        for (Job& job : source.jobs)
            results.push_back(
                {job.place.empty() ? name : name + ": " + job.place, packageOf(source.file, assets), std::move(job)});
    }
    inParallel(results, [&](Result& result) { obtain(result, cache); });

    Output content(output, outcome.errors);
    for (Result& result : results) {
        if (!result.error.empty()) outcome.errors.push_back(result.origin + ": " + result.error);
        outcome.made += result.made;
        content.add(result, cache);
    }
    for (const auto& [name, file] : kFonts) content.place(file, std::string("fonts/") + name);
    content.finish();
    return outcome;
}

} // namespace nursery::bake
