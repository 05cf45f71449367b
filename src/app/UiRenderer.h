#pragma once
#include <SDL.h>

#include <string_view>
#include <vector>

#include "app/TextureCache.h"
#include "engine/render/DrawList.h"

struct ImDrawList;
struct ImFont;
struct ImGuiContext;

// Draws a draw list's 2D overlay (world labels, bars and the canvases' widgets) with Dear ImGui
// draw lists, each quad with a sprite as its picture. Needs the window's current GL context for
// its whole life.
class UiRenderer {
public:
    UiRenderer(SDL_Window* window, SDL_GLContext context);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(const eng::DrawList& list);

private:
    struct Sized {
        float size;
        ImFont* font;
    };

    void LoadFonts();
    ImFont* FontFor(float size) const;
    void DrawQuad(ImDrawList& draw, const eng::DrawList::Quad& quad);
    void DrawText(ImDrawList& draw, const eng::DrawList::Text& text) const;
    // The text in lines no wider than `width` points (no limit when 0), split at newlines too.
    static std::vector<std::string_view> WrapLines(ImFont& font, float size, std::string_view text,
                                                   float width);

    ImGuiContext* context_ = nullptr;
    TextureCache textures_;
    std::vector<Sized> fonts_;  // by size, smallest first
    eng::Vector2 screenSize_{0};
    eng::Vector2 pixelsPerPoint_{1};
};
