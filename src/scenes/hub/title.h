#pragma once

namespace nursery {

class Node;

/// The scene "Home": the title, in the nursery's garden.
void buildTitle(Node& scene);

} // namespace nursery
