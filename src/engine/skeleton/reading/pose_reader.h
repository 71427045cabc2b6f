#pragma once

#include "engine/skeleton/reading/mirror.h"

namespace nursery::rigs {

/// The values that a pose sets, by channel.
using Pose = std::map<int, float>;

/// Reads poses, named or written out.
class PoseReader {
public:
    /// Also reads every named pose, so that a mistake in an unused one is found.
    PoseReader(Draft& draft, const Mirror& mirror);

    /// Lays the pose at a place over `pose`. A clip's key may hold more than a pose, which is passed over.
    void read(const Place& place, Pose& pose, bool isKey = false);

    /// Sets one property, named as in "head.rot", or as in "head" for the short forms.
    void readProperty(std::string_view name, const Place& value, Pose& pose);

    /// Lays one pose over another.
    void merge(const Pose& upper, Pose& pose) const;

private:
    /// A pose with a name; it is read when it is first needed.
    struct Named {
        Place place;
        std::optional<Pose> pose;
        bool reading = false;
    };

    const Pose& resolve(Named& named);
    Named& find(std::string_view name, const Place& from);
    void readProperty(std::string_view target, std::string_view property, const Place& value, Pose& pose);
    void readOrder(std::string_view target, float order, const Place& place, Pose& pose) const;
    void readReach(int tip, const Place& value, Pose& pose);

    Draft& draft_;
    const Rig& rig_;
    const Mirror& mirror_;
    std::multimap<std::string, Named, std::less<>> named_;
    int depth_ = 0;
};

} // namespace nursery::rigs
