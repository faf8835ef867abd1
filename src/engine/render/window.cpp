#include "engine/render/window.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/atlas/page_texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/png.h"
#include "engine/render/sdl.h"
#include "engine/render/text/glyph_cache.h"

#ifdef QUORVEX_SANITIZE
// Mesa leaks a few blocks at exit, and so does D-Bus, which SDL starts and never shuts down. These hooks live here so
// that every program that can open a window has them.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

// LeakSanitizer can put a name only to a library that is still loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace quorvex::engine {

/// Keeps SDL's video running. SDL counts its users, so several windows can share it.
struct Window::Video {
    explicit Video(bool offscreen) {
        const bool driverChosen = offscreen || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody polls events then, so an interrupt must not be turned into one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        CheckSdl(started, "start the display");

        // Left to choose, SDL quietly falls back to a window that nobody can see.
        if (!driverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("Cannot open a window: there is no display");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// The surface, and the textures that end with it.
struct Window::Device {
    explicit Device(const Options& options) {
        const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // Asking for what the renderer wants spares it from making the window a second time.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, SDL_WINDOW_OPENGL | kind));
        CheckSdl(window != nullptr, "open a window");

        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // SDL would compile shaders for every video format before the first frame; tinted textures need none.
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        const Uint32 pacing = options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | pacing));
        CheckSdl(renderer != nullptr, "draw with OpenGL");
    }

    /// Starts to load the page if it is new, and lets go of the pages of the other resolution.
    PageTexture& Page(Graphics& graphics, Resolution wanted, int index) {
        if (std::exchange(resolution, wanted) != wanted) pages.clear();
        return pages.try_emplace(index, *renderer, graphics.Sprites().Pages(resolution)[index]).first->second;
    }

    LibraryHandle<SDL_Window, SDL_DestroyWindow> window;
    LibraryHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Resolution resolution = Resolution::Half;
    std::map<int, PageTexture> pages;
};

Window::Window(Options wanted) : options(std::move(wanted)), video(std::make_unique<Video>(options.offscreen)) {
    if (options.whileOpening) options.whileOpening();
    device = std::make_unique<Device>(options);
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(device->renderer.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(Vec2 windowPoint) const {
    glm::ivec2 points{0};
    SDL_GetWindowSize(device->window.get(), &points.x, &points.y);
    return Vec2{windowPoint.x, float(points.y) - windowPoint.y} * Vec2(PixelSize()) / Vec2(points);
}

void Window::Resize(glm::ivec2 size) {
    if (!options.offscreen) return SDL_SetWindowSize(device->window.get(), size.x, size.y);
    if (size == options.size) return;
    // An offscreen surface keeps the size that it was made with.
    options.size = size;
    device = std::make_unique<Device>(options);
}

void Window::Present(Graphics& graphics, const DrawList& list) {
    Draw(graphics, list);
    SDL_RenderPresent(device->renderer.get());
}

void Window::SavePng(Graphics& graphics, const DrawList& list, const std::filesystem::path& file) {
    Draw(graphics, list);
    const glm::ivec2 size = PixelSize();
    const SdlSurface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    CheckSdl(picture && SDL_RenderReadPixels(device->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                                             picture->pitch) == 0,
             "read the picture back");
    WritePng(*picture, file);
}

bool Window::LoadInBackground(Graphics& graphics, float designScale) {
    const Resolution resolution = ResolutionFor(designScale);
    for (int index = 0; index < std::ssize(graphics.Sprites().Pages(resolution)); ++index) {
        PageTexture& page = device->Page(graphics, resolution, index);
        if (page.Loaded()) continue;
        page.LoadStep();
        return false;
    }
    return true;
}

void Window::Draw(Graphics& graphics, const DrawList& list) {
    SDL_Renderer* renderer = device->renderer.get();
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    const Color back = list.background;
    SDL_SetRenderDrawColor(renderer, channel(back.r), channel(back.g), channel(back.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);

    const auto vertices = list.Vertices();
    constexpr int kStride = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list.Batches()) {
        PageTexture& page = device->Page(graphics, list.AtlasResolution(), batch.page);
        page.FinishLoading();
        page.CopyGlyphs(graphics.Glyphs().Sheet());
        const auto* colors = reinterpret_cast<const SDL_Color*>(vertices[0].color.data());
        CheckSdl(SDL_RenderGeometryRaw(renderer, page.Texture(), &vertices[0].position.x, kStride, colors, kStride,
                                       &vertices[0].uv.x, kStride, int(vertices.size()),
                                       &list.Indices()[batch.firstIndex], int(batch.indexCount), sizeof(int)) == 0,
                 "draw");
    }
}

}  // namespace quorvex::engine
