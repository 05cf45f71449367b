#include "app/Renderer.h"

Renderer::Renderer(const Window& window)
    : window_(window), world_(error_), ui_(window.handle(), window.context()) {}

bool Renderer::valid(std::string& error) const {
    if (world_.valid()) return true;
    error = error_;
    return false;
}

void Renderer::Render(const eng::DrawList& list) {
    SDL_Point pixels = window_.drawableSize();
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world_.Draw(list, pixels.y);
    ui_.Draw(list);
}
