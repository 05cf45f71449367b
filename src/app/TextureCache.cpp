#include "app/TextureCache.h"

TextureCache::TextureCache(PictureLoader loader) : loader_(std::move(loader)) {}

TextureCache::~TextureCache() {
    for (const auto& [sprite, texture] : textures_)
        if (texture != placeholder_) glDeleteTextures(1, &texture);
    if (placeholder_) glDeleteTextures(1, &placeholder_);
}

GLuint TextureCache::Get(std::string_view sprite) {
    if (auto found = textures_.find(sprite); found != textures_.end()) return found->second;
    PictureLoader::Pixels pixels = loader_.Load(sprite);
    GLuint texture = 0;
    if (!pixels.placeholder) {
        texture = Upload(pixels);
    } else {
        if (!placeholder_) placeholder_ = Upload(pixels);
        texture = placeholder_;
    }
    textures_.emplace(std::string(sprite), texture);
    return texture;
}

GLuint TextureCache::Upload(const PictureLoader::Pixels& pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (pixels.placeholder) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}
