#include "app/UiRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <glm/gtc/constants.hpp>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

// A clear sans-serif where the system has one; ImGui's own small font otherwise.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kFontSizes[] = {14, 20, 28, 40, 56};
constexpr int kPieSegments = 48;

ImU32 ToImColor(eng::Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// The draw list's screen pixels (origin bottom-left) to ImGui's points (origin top-left).
ImVec2 ToImGui(eng::Vector2 p, eng::Vector2 screen, eng::Vector2 pixelsPerPoint) {
    return {p.x / pixelsPerPoint.x, (screen.y - p.y) / pixelsPerPoint.y};
}

}  // namespace

UiRenderer::UiRenderer(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |=
        ImGuiConfigFlags_NoMouseCursorChange;  // ImGui only draws here; the cursor is the game's
    LoadFonts();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

UiRenderer::~UiRenderer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

void UiRenderer::LoadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    std::error_code missing;
    if (std::filesystem::exists(kFontFile, missing))
        for (float size : kFontSizes)
            if (ImFont* font = io.Fonts->AddFontFromFileTTF(kFontFile, size)) fonts_.push_back({size, font});
    if (fonts_.empty()) {
        ImFont* font = io.Fonts->AddFontDefault();
        fonts_.push_back({font->FontSize, font});
    }
}

ImFont* UiRenderer::FontFor(float size) const {
    auto fits = std::ranges::find_if(fonts_, [size](const Sized& f) { return f.size >= size; });
    return fits != fonts_.end() ? fits->font : fonts_.back().font;
}

void UiRenderer::Draw(const eng::DrawList& list) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    screenSize_ = list.screenSize;
    pixelsPerPoint_ = {io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1,
                       io.DisplayFramebufferScale.y > 0 ? io.DisplayFramebufferScale.y : 1};
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    for (const auto& item : list.overlay)
        std::visit(
            [&](const auto& element) {
                if constexpr (std::is_same_v<std::decay_t<decltype(element)>, eng::DrawList::Quad>)
                    DrawQuad(draw, element);
                else
                    DrawText(draw, element);
            },
            item);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiRenderer::DrawQuad(ImDrawList& draw, const eng::DrawList::Quad& quad) {
    ImVec2 topLeft = ToImGui({quad.min.x, quad.max.y}, screenSize_, pixelsPerPoint_);
    ImVec2 bottomRight = ToImGui({quad.max.x, quad.min.y}, screenSize_, pixelsPerPoint_);
    ImU32 color = ToImColor(quad.color);
    ImTextureID picture = nullptr;
    if (!quad.sprite.empty())
        picture = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(textures_.Get(quad.sprite)));
    // The picture's coordinates at a point of the quad; ImGui's run from the picture's top row.
    auto uvAt = [&](ImVec2 p) {
        float across = (p.x - topLeft.x) / std::max(bottomRight.x - topLeft.x, FLT_MIN);
        float down = (p.y - topLeft.y) / std::max(bottomRight.y - topLeft.y, FLT_MIN);
        return ImVec2(quad.uvMax.x * across, quad.uvMax.y * (down - 1) + 1);
    };
    if (quad.radialFill >= 1) {
        if (picture) {
            draw.AddImage(picture, topLeft, bottomRight, uvAt(topLeft), uvAt(bottomRight), color);
            return;
        }
        float rounding =
            quad.round ? std::min(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y) * 0.5f : 0;
        draw.AddRectFilled(topLeft, bottomRight, color, rounding);
        return;
    }
    // A pie slice of the ellipse, clockwise from twelve o'clock, as a fan of triangles.
    ImVec2 center((topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f);
    ImVec2 radius((bottomRight.x - topLeft.x) * 0.5f, (bottomRight.y - topLeft.y) * 0.5f);
    int steps = std::max(1, static_cast<int>(std::ceil(kPieSegments * quad.radialFill)));
    auto at = [&](int i) {
        float angle =
            -glm::half_pi<float>() + glm::two_pi<float>() * quad.radialFill * static_cast<float>(i) / steps;
        return ImVec2(center.x + std::cos(angle) * radius.x, center.y + std::sin(angle) * radius.y);
    };
    if (picture) {
        draw.PushTextureID(picture);
        draw.PrimReserve(steps * 3, steps + 2);
        auto first = static_cast<ImDrawIdx>(draw._VtxCurrentIdx);
        draw.PrimWriteVtx(center, uvAt(center), color);
        for (int i = 0; i <= steps; ++i) draw.PrimWriteVtx(at(i), uvAt(at(i)), color);
        for (int i = 0; i < steps; ++i) {
            draw.PrimWriteIdx(first);
            draw.PrimWriteIdx(static_cast<ImDrawIdx>(first + 1 + i));
            draw.PrimWriteIdx(static_cast<ImDrawIdx>(first + 2 + i));
        }
        draw.PopTextureID();
        return;
    }
    ImDrawListFlags flags = draw.Flags;
    draw.Flags &= ~ImDrawListFlags_AntiAliasedFill;  // no seams between the fan's triangles
    for (int i = 0; i < steps; ++i) draw.AddTriangleFilled(center, at(i), at(i + 1), color);
    draw.Flags = flags;
}

void UiRenderer::DrawText(ImDrawList& draw, const eng::DrawList::Text& text) const {
    float size = text.fontSize / pixelsPerPoint_.y;
    if (size < 1) return;
    ImFont* font = FontFor(size);
    ImVec2 topLeft = ToImGui({text.min.x, text.max.y}, screenSize_, pixelsPerPoint_);
    ImVec2 bottomRight = ToImGui({text.max.x, text.min.y}, screenSize_, pixelsPerPoint_);
    auto lines = WrapLines(*font, size, text.text, bottomRight.x - topLeft.x);
    float centerX = (topLeft.x + bottomRight.x) * 0.5f;
    float y = (topLeft.y + bottomRight.y - size * static_cast<float>(lines.size())) * 0.5f;
    // A soft shadow keeps light text readable over the world.
    ImU32 shadow = ToImColor({0, 0, 0, text.color.a * 0.55f});
    ImU32 color = ToImColor(text.color);
    float offset = std::max(1.0f, size / 14);
    for (std::string_view line : lines) {
        const char* begin = line.data();
        const char* end = begin + line.size();
        float x = centerX - font->CalcTextSizeA(size, FLT_MAX, 0, begin, end).x * 0.5f;
        draw.AddText(font, size, ImVec2(x + offset, y + offset), shadow, begin, end);
        draw.AddText(font, size, ImVec2(x, y), color, begin, end);
        y += size;
    }
}

std::vector<std::string_view> UiRenderer::WrapLines(ImFont& font, float size, std::string_view text,
                                                    float width) {
    std::vector<std::string_view> lines;
    float scale = size / font.FontSize;
    for (size_t start = 0; start <= text.size();) {
        size_t newline = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, newline - start);
        if (paragraph.empty()) lines.push_back(paragraph);
        while (!paragraph.empty()) {
            const char* begin = paragraph.data();
            const char* end = begin + paragraph.size();
            const char* wrapAt = width > 0 ? font.CalcWordWrapPositionA(scale, begin, end, width) : end;
            size_t length =
                std::max<size_t>(1, static_cast<size_t>(wrapAt - begin));  // a word wider than the box
            std::string_view line = paragraph.substr(0, length);
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            lines.push_back(line);
            paragraph.remove_prefix(length);
            while (!paragraph.empty() && paragraph.front() == ' ') paragraph.remove_prefix(1);
        }
        start = newline + 1;
    }
    return lines;
}
