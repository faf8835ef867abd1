#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace quorvex::engine {

class DrawList;
class Graphics;

/// Shows draw lists, on the desktop or on a surface that needs no display. Failures throw, with SDL's reason.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{540, 960};
        bool offscreen = false;
        /// Runs once the display is up, while the surface is made. Starting threads before then is unsafe: bringing
        /// up the display may fork the process, and a child that finds another thread inside malloc waits for ever.
        std::function<void()> whileOpening;
    };

    explicit Window(Options options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 PixelSize() const;
    /// Turns the position of a mouse event into pixels from the bottom left.
    Vec2 ToPixels(Vec2 windowPoint) const;
    void Resize(glm::ivec2 size);

    /// Both wait for any atlas page that the list uses and that has not arrived yet.
    void Present(Graphics& graphics, const DrawList& list);
    void SavePng(Graphics& graphics, const DrawList& list, const std::filesystem::path& file);

    /// Call before the first frame and once a frame after it: it takes one short step towards having every page
    /// ready, and tells whether they are.
    bool LoadInBackground(Graphics& graphics, float designScale);

private:
    struct Video;
    struct Device;

    void Draw(Graphics& graphics, const DrawList& list);

    Options options;
    std::unique_ptr<Video> video;
    std::unique_ptr<Device> device;
};

}  // namespace quorvex::engine
