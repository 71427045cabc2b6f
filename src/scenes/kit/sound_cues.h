#pragma once

#include <string>

namespace nursery {

class Animator;
class SkeletonAnimation;

/// Has each event of the clips play the sound of its name, where the sound table has one.
void soundEvents(SkeletonAnimation& skeleton, const std::string& table);
void soundEvents(Animator& animator, const std::string& table);

} // namespace nursery
