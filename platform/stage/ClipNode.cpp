// Clip nodes.
#include "ClipNode.h"

namespace stage {

// Creates clip nodes and builds their describing text: the stencil's class name if there is one,
// plus a mark when inverted.
ClipNode* ClipNode::Create(Node* stencil) { return stage::Create<ClipNode>(stencil); }

ClipNode::ClipNode(Node* stencil) : m_stencil(stencil) { TrackAs("ClipNode"); }

std::string ClipNode::Describe() const {
    std::string out = m_stencil ? std::string("stencil=") + m_stencil->ClassName() : "no stencil";
    if (m_inverted) out += " inverted";
    return out;
}

}  // namespace stage
