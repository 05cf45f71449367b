#pragma once
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <map>
#include <string>
#include <string_view>

#include "app/PictureLoader.h"

// One GL texture per sprite name, made from its picture the first time the name is drawn; the
// names without a usable picture share the placeholder's texture. Needs the window's current GL
// context for its whole life.
class TextureCache {
public:
    explicit TextureCache(PictureLoader loader = PictureLoader());
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint Get(std::string_view sprite);

private:
    // Pictures are smoothed and mipmapped; the placeholder stays a crisp checker.
    static GLuint Upload(const PictureLoader::Pixels& pixels);

    PictureLoader loader_;
    std::map<std::string, GLuint, std::less<>> textures_;
    GLuint placeholder_ = 0;
};
