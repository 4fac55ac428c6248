// A node whose children show only where its stencil is (or only where it is not, inverted); the
// clipping happens when a picture is drawn (Renderer).
#pragma once

#include "Node.h"

namespace stage {

class ClipNode : public Node {
public:
    static ClipNode* Create(Node* stencil = nullptr);
    explicit ClipNode(Node* stencil);

    // The stencil belongs to the clip node, not to the tree: it neither enters nor draws.
    Node* Stencil() const { return m_stencil.Get(); }
    void SetStencil(Node* stencil) { m_stencil = stencil; }
    bool IsInverted() const { return m_inverted; }
    void SetInverted(bool inverted) { m_inverted = inverted; }
    // Stencil pixels with less alpha than this do not count (1 counts every pixel).
    float AlphaThreshold() const { return m_alphaThreshold; }
    void SetAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

protected:
    std::string Describe() const override;

private:
    Ptr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1.0f;
};

}  // namespace stage
