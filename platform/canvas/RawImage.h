#pragma once
// A UI graphic that shows a render texture (a camera's off-screen picture) over the node's
// rect, tinted by the colour. uvPosition and uvSize pick the part of the texture shown, in
// fractions of it with y up. The texture is set in code; without one the rect is filled
// with the colour, and a released one shows nothing.

#include <memory>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/types/TypeName.h"

namespace Platform {

class RawImage final : public Graphic {
    BUNKER_TYPE("Platform", RawImage, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        Graphic::VisitFields(fields);
        fields("uvPosition", uvPosition_)("uvSize", uvSize_);
    }

    const std::shared_ptr<RenderTexture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { texture_ = std::move(texture); }
    Vector2 UvPosition() const { return uvPosition_; }
    Vector2 UvSize() const { return uvSize_; }
    void SetUvRect(Vector2 position, Vector2 size) {
        uvPosition_ = position;
        uvSize_ = size;
    }

    void Draw(GraphicDrawContext& context) override;

private:
    Vector2 uvPosition_;
    Vector2 uvSize_ = Vector2::One();
    std::shared_ptr<RenderTexture> texture_;
    Mesh mesh_;
};

}  // namespace Platform
