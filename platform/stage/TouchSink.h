// Where layers that take touches announce themselves while they are on stage; the touch router
// installs one on the stage.
#pragma once

namespace stage {

class Layer;

class TouchSink {
public:
    virtual ~TouchSink() = default;
    // A layer with a touch mode entered, or changed its touch settings while registered.
    virtual void AddLayer(Layer& layer) = 0;
    // A registered layer exited or turned touches off.
    virtual void RemoveLayer(Layer& layer) = 0;
};

}  // namespace stage
