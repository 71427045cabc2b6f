#pragma once

#include <stdexcept>

#include "engine/skeleton/data/rig_data.h"
#include "engine/skeleton/reading/place.h"

namespace nursery::rigs {

/// A rig while its files are being read.
class Draft {
public:
    Rig rig;
    /// The base file first.
    std::vector<Place> files;

    /// Reads one thing; a mistake in it is noted, and the reading goes on.
    template <class Read>
    void attempt(Read&& read) {
        try {
            read();
        } catch (const std::runtime_error& error) {
            rig.mistakes.emplace_back(error.what());
        }
    }

    /// Attempts each member of a section of one file.
    template <class Read>
    void forEach(const Place& file, std::string_view section, Read&& read) {
        attempt([&] {
            for (const Place& member : file.membersOf(section)) attempt([&] { read(member); });
        });
    }

    /// The same for all files.
    template <class Read>
    void forEach(std::string_view section, Read&& read) {
        for (const Place& file : files) forEach(file, section, read);
    }

    /// An unknown name fails at `place`.
    int bone(std::string_view name, const Place& place) const;
    int slot(std::string_view name, const Place& place) const;

    /// The value of `Show` for a name.
    int attachment(const std::string& name);
    /// The same for a name or null.
    int attachment(const Place& place) { return place.isNull() ? showsNothing : attachment(place.text()); }
    /// The index of a reach, which is added if it is new.
    int reach(Reach reach);

    /// Counts work, and fails once there has been far more than any real rig needs: a small file can ask for a lot.
    void spend(std::size_t work);

private:
    std::size_t work_ = 0;
    ByName<int> attachmentIndices_;
};

/// The steps of reading, in their order.
void readBody(Draft& draft);
void readClips(Draft& draft);
void readStates(Draft& draft);

} // namespace nursery::rigs
