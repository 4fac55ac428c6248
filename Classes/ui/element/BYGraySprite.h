// A sprite drawn in grey values: each texture sample becomes 0.299 r + 0.587 g + 0.114 b in all three
// colour channels with alpha 1.
#pragma once

#include <string>

#include "stage/Sprite.h"

class BYGraySprite : public stage::Sprite {
public:
    // The fragment program the sprite is drawn through; the stand-in records the grey mark instead.
    static constexpr const char* kGreyShader =
        "varying vec2 v_texCoord;\n"
        "uniform sampler2D u_texture;\n"
        "void main() {\n"
        "    vec4 c = texture2D(u_texture, v_texCoord);\n"
        "    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
        "    gl_FragColor = vec4(grey, grey, grey, 1.0);\n"
        "}\n";

    // Null when the image file is unknown.
    static BYGraySprite* create(const std::string& file);
    // Null when no frame of that name is cached.
    static BYGraySprite* createWithSpriteFrameName(const std::string& frameName);
    BYGraySprite();
};
