// The root of what the stage shows: one scene runs at a time.
#pragma once

#include "Node.h"

namespace stage {

// Covers the window (content size = window size at creation, anchor at the lower left corner),
// so its space is the world space of everything in it.
class Scene : public Node {
public:
    static Scene* Create();
    Scene();
};

}  // namespace stage
