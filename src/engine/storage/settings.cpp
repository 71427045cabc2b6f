/*
 * Holds typed values in one per-run `Store` and writes them out whole, as lines of text. Setters
 * change memory and mark the store as changed; the writing happens either at once in `save`, or
 * through `saveSoon` and the next free `advance`, which hands a copy to a job. A failed write
 * marks the store as changed again, so a later save repeats it. `load` comes first where a file is
 * wanted, since it discards the values set before it.
 */
#include "engine/storage/settings.h"

#include <map>
#include <sstream>
#include <variant>

#include "engine/base/job.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace nursery::settings {
namespace {

// Between these two lines the file has one line for each value: its kind, its key and its text, percent-encoded.
constexpr std::string_view firstLine = "nursery settings 1";
constexpr std::string_view lastLine = "end";

/// How long a change that nobody saves stays in memory only, and how long a failed write waits for its next try.
constexpr int framesUntilSaved = 60;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string toText(const Values& values) {
    std::string text = fmt::format("{}\n", firstLine);
    for (const auto& [plainKey, value] : values) {
        const std::string key = percentEncoded(plainKey);
        if (const auto* whole = std::get_if<int>(&value))
            text += fmt::format("int {} {}\n", key, *whole);
        else if (const auto* real = std::get_if<float>(&value))
            text += fmt::format("float {} {}\n", key, *real);
        else
            text += fmt::format("text {} {}\n", key, percentEncoded(std::get<std::string>(value)));
    }
    return text.append(lastLine) + '\n';
}

std::optional<Value> parseValue(std::string_view kind, std::string_view text) {
    if (kind == "int") return parseInt(text);
    if (kind == "float") return parseFloat(text);
    if (kind == "text") return percentDecoded(text);
    return std::nullopt;
}

// All or nothing: a bad line or a missing last line, as in a file cut short, gives nullopt, even
// where earlier lines were sound.
std::optional<Values> parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != firstLine) return std::nullopt;
    Values values;
    while (std::getline(lines, line)) {
        if (line == lastLine) return values;
        // The key lies between the first and the last space: "int Level 3" has them at 3 and 9, so
        // the key is the 5 characters from 4. A line with one space or none is refused.
        const auto first = line.find(' '), last = line.rfind(' ');
        if (first == last) break;
        const auto key = percentDecoded(line.substr(first + 1, last - first - 1));
        const auto value = parseValue(line.substr(0, first), line.substr(last + 1));
        if (!key || !value) break;
        values[*key] = *value;
    }
    return std::nullopt;
}

/// The run's values and their file.
struct Store {
    Values values;
    std::filesystem::path file;
    bool changed = false;
    bool saveIsDue = false;
    int framesUnsaved = 0;
    bool hasWarned = false;
    std::optional<Job<bool>> writer;

    /// What was not written stays owed to the next save.
    void noteResult(bool written) {
        if (written) return;
        changed = true;
        if (!std::exchange(hasWarned, true))
            logger::write(fmt::format("{}: the settings cannot be written", file.string()), true);
    }

    void awaitWriter() {
        if (writer) noteResult(std::exchange(writer, std::nullopt)->take());
    }

    bool save() {
        // The running write ends first, so two never overlap on the file, and its failure sets
        // `changed` in time for the next line.
        awaitWriter();
        if (std::exchange(changed, false) && !file.empty()) noteResult(files::write(file, toText(values)));
        return !changed;
    }

    void advance() {
        // While a write runs, a due save waits with its flag still set.
        if (writer && !writer->isDone()) return;
        awaitWriter();
        framesUnsaved = changed ? framesUnsaved + 1 : 0;
        if (framesUnsaved >= framesUntilSaved) {
            saveIsDue = true;
            framesUnsaved = 0;
        }
        // Order matters: a save that is not due must leave `changed` alone. Without a file both
        // flags are cleared and the values stay in memory.
        if (!std::exchange(saveIsDue, false) || !std::exchange(changed, false) || file.empty()) return;
        // The job works on copies, so the main thread may go on setting values.
        writer.emplace([file = file, values = values](const StopToken&) { return files::write(file, toText(values)); });
    }

    ~Store() { save(); }
};

template <class T>
const T* find(std::string_view key) {
    const Values& values = perRun<Store>().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void set(std::string_view key, T value) {
    // Setting an equal value costs no write. A value of another kind is not found here, and is
    // replaced.
    if (const T* present = find<T>(key); present && *present == value) return;
    auto& store = perRun<Store>();
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

} // namespace

int getInt(std::string_view key, int fallback) {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const auto* value = find<float>(key);
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool has(std::string_view key) {
    return perRun<Store>().values.contains(key);
}

bool save() {
    return perRun<Store>().save();
}

void saveSoon() {
    perRun<Store>().saveIsDue = true;
}

void advance() {
    perRun<Store>().advance();
}

void load(const std::filesystem::path& file) {
    auto& store = perRun<Store>();
    // A failure of the old file's write must be noted before `changed` is cleared below, or it
    // would be owed to the new file.
    store.awaitWriter();
    store.file = file;
    store.values.clear();
    store.changed = false;
    if (!files::exists(file)) return;
    // A failed read becomes empty text, which `parse` refuses, so it too ends in the file being
    // set aside.
    if (auto values = parse(files::read(file).value_or(""))) {
        store.values = std::move(*values);
        return;
    }
    const auto aside = std::filesystem::path(file) += ".unreadable";
    files::removeTree(aside);
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    logger::write(fmt::format("{}: the settings are unreadable, starting afresh", file.string()), true);
}

} // namespace nursery::settings
