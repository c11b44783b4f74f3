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
    bool canGoNegative() const { return vessel_.canGoNegative.value_or(false); }
    virtual void setCanGoNegative(bool allowed) { vessel_.canGoNegative = allowed; }

    void showHandles() override;
    void hideHandles() override;

protected:
    Vessel(const NodeContext& context, const HandleContext& handles, const ElementRecord& record,
           const VesselRecord& vessel, std::string picture);

    const VesselRecord& vessel() const { return vessel_; }
    Image& picture() const { return picture_; }
    // The picture at the path, with this vessel's proportions and mirroring. The vessel's own
    // picture would be too faint at the size of a symbol.
    Symbol symbolFrom(std::string path) const;

    // Keeps within the sizes that a document is believed.
    void setSize(Size size);
    // While this holds, the handle changes only the height.
    virtual bool widthLocked() const { return false; }
    // The handle has been touched or moved, and the size and the mirroring have followed it.
    virtual void resized() = 0;

private:
    Point mirror() const;
    Point handleCorner() const;
    void fitPicture();
    void resize();

    HandleContext handles_;
    VesselRecord vessel_;
    Image& picture_;
    Handle<ResizeHandle> handle_;
};

} // namespace quibra
