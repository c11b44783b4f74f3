// What containers and pipes share: a picture that is resized and mirrored by a corner handle, and
// liquid of a colour that may be allowed to go negative.
#pragma once

#include "DUV/quibraEngine/elements/node.hpp"

namespace quibra {

class Image;
class ResizeHandle;

class Vessel : public Node {
public:
    Size size() const override;
    using Node::box;

    Color liquidColor() const { return vessel_.liquidColor; }
    // Particles that exist keep their colour.
    void setColor(Color color) { vessel_.liquidColor = color; }
    bool canGoNegative() const { return vessel_.canGoNegative; }
    virtual void setCanGoNegative(bool allowed) { vessel_.canGoNegative = allowed; }

    void showHandles() override;
    void hideHandles() override;

protected:
    Vessel(const ElementContext& context, const ElementRecord& record, const VesselRecord& vessel);

private:
    VesselRecord vessel_;
};

} // namespace quibra
