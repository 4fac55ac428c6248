// Test nodes that write their lifecycle steps into a log and run optional hooks at each step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/Layer.h"
#include "stage/Node.h"
#include "stage/Scene.h"

namespace testenv {

// Shared by the probes of one test. Close it before the stage is torn down, so the hooks (which
// may capture the test's locals) no longer run during the teardown.
struct ProbeLog {
    std::vector<std::string> lines;
    bool open = true;

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
};

template <class Base>
class BasicProbe : public Base {
public:
    using Hook = std::function<void(BasicProbe&)>;

    BasicProbe(ProbeLog& log, const std::string& id) : m_log(log), m_id(id) {
        this->TrackAs("Probe");
        this->SetName(id);
    }
    static BasicProbe* Make(ProbeLog& log, const std::string& id) { return stage::Create<BasicProbe>(log, id); }

    Hook onEnter, onEnterFinished, onExitStart, onExit;

protected:
    void OnEnter() override {
        Base::OnEnter();
        Note("enter", onEnter);
    }
    void OnEnterFinished() override {
        Base::OnEnterFinished();
        Note("finished", onEnterFinished);
    }
    void OnExitStart() override {
        Base::OnExitStart();
        Note("exitStart", onExitStart);
    }
    void OnExit() override {
        Base::OnExit();
        Note("exit", onExit);
    }

private:
    void Note(const char* step, const Hook& hook) {
        if (!m_log.open) return;
        m_log.lines.push_back(m_id + "." + step);
        if (hook) hook(*this);
    }

    ProbeLog& m_log;
    std::string m_id;
};

using Probe = BasicProbe<stage::Node>;
using LayerProbe = BasicProbe<stage::Layer>;
using SceneProbe = BasicProbe<stage::Scene>;

}  // namespace testenv
