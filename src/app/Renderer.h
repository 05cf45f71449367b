#pragma once
#include <string>

#include "app/UiRenderer.h"
#include "app/Window.h"
#include "app/WorldRenderer.h"
#include "engine/render/DrawList.h"

// Draws whole frames into a window's back buffer: the background, the world, then the overlay.
class Renderer {
public:
    explicit Renderer(const Window& window);

    // False, with the reason, when the GL side could not be set up.
    bool valid(std::string& error) const;
    void Render(const eng::DrawList& list);

private:
    const Window& window_;
    std::string error_;
    WorldRenderer world_;
    UiRenderer ui_;
};
