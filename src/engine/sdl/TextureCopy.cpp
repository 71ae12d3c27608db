#include "engine/sdl/TextureCopy.h"

#include "engine/base/Log.h"
#include "engine/sdl/Opacity.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace engine::sdl {
namespace {

SDL_ScaleMode scaleModeOf(Filter filter) {
    return filter == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

/// SDL keeps the filter in the texture, and a change would reach back into the draws that it has queued; so
/// each filter in use has a copy of its own.
class Copies {
public:
    Copies(const Renderer& renderer, bool premultiply) : m_renderer(renderer), m_premultiply(premultiply) {}
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;
    ~Copies() {
        // A renderer takes its textures with it.
        if (m_renderer.expired())
            return;
        for (const Copy& copy : m_copies) {
            if (copy.texture)
                SDL_DestroyTexture(copy.texture);
        }
        if (m_early)
            SDL_DestroyTexture(m_early);
    }

    bool belongTo(const Renderer& renderer) const { return m_renderer.lock() == renderer; }

    /// Made before a frame draws the texture, with its filter still to be set: no draw that uses it has been
    /// queued yet, so the first to come may set it. The pixels are kept until then.
    void makeEarly(Texture& texture) {
        if (m_early || std::ranges::any_of(m_copies, &Copy::attempted))
            return;
        if (texture.premultiplied && !m_premultiply)
            return;
        const Bitmap& pixels = pixelsIn(texture);
        m_early = create(pixels, Filter::Nearest, m_premultiply && !texture.premultiplied);
        if (m_premultiply && !m_opacity)
            m_opacity = std::make_unique<OpacityMap>(pixels);
    }

    SDL_Texture* get(Texture& texture, Filter filter) {
        Copy& copy = m_copies[static_cast<std::size_t>(filter)];
        if (!copy.attempted && m_early) {
            SDL_SetTextureScaleMode(m_early, scaleModeOf(filter));
            copy = {std::exchange(m_early, nullptr), true};
            freePixels(texture);
        } else if (!copy.attempted) {
            // Without premultiplied alpha, the picture is decoded again as it comes.
            if (texture.premultiplied && !m_premultiply)
                freePixels(texture);
            const Bitmap& pixels = pixelsIn(texture);
            copy = {create(pixels, filter, m_premultiply && !texture.premultiplied), true};
            // The software renderer leaves nothing out, so it needs no map.
            if (m_premultiply && !m_opacity)
                m_opacity = std::make_unique<OpacityMap>(pixels);
            freePixels(texture);
        }
        return copy.texture;
    }

    void refresh(const Repaint& repaint) {
        const SDL_Rect area{repaint.x, repaint.y, repaint.pixels.width, repaint.pixels.height};
        for (const Copy& copy : m_copies) {
            if (copy.texture)
                upload(copy.texture, area, repaint.pixels.pixels, m_premultiply);
        }
        if (m_early)
            upload(m_early, area, repaint.pixels.pixels, m_premultiply);
        if (m_opacity)
            m_opacity->repaint(repaint);
    }

    const OpacityMap* opacity() const { return m_opacity.get(); }

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool attempted = false;
    };

    SDL_Texture* create(const Bitmap& bitmap, Filter filter, bool premultiply) const {
        SDL_Texture* texture = SDL_CreateTexture(m_renderer.lock().get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        if (!texture) {
            log::error("cannot draw a picture of {}x{}: {}", bitmap.width, bitmap.height, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(texture, scaleModeOf(filter));
        // In strips, so that a large picture is never in memory a third time.
        constexpr int kStripHeight = 64;
        for (int y = 0; y < bitmap.height; y += kStripHeight) {
            const int height = std::min(kStripHeight, bitmap.height - y);
            upload(texture, {0, y, bitmap.width, height},
                   std::span(bitmap.pixels)
                       .subspan(static_cast<std::size_t>(y) * bitmap.width,
                                static_cast<std::size_t>(height) * bitmap.width),
                   premultiply);
        }
        return texture;
    }

    /// The pixels fill the area, row by row. Only pixels that are to be premultiplied here are copied.
    static void upload(SDL_Texture* texture, const SDL_Rect& area, std::span<const Color> pixels,
                       bool premultiply) {
        const int pitch = area.w * static_cast<int>(sizeof(Color));
        if (!premultiply) {
            SDL_UpdateTexture(texture, &area, pixels.data(), pitch);
            return;
        }
        std::vector<Color> premultiplied(pixels.begin(), pixels.end());
        engine::premultiply(premultiplied);
        SDL_UpdateTexture(texture, &area, premultiplied.data(), pitch);
    }

    std::weak_ptr<SDL_Renderer> m_renderer;
    bool m_premultiply;
    std::array<Copy, 2> m_copies;
    SDL_Texture* m_early = nullptr;
    std::unique_ptr<OpacityMap> m_opacity;
};

} // namespace

namespace {

Copies& copiesOf(Texture& texture, const Renderer& renderer, bool premultiply) {
    if (!texture.uploaded || !static_cast<Copies*>(texture.uploaded.get())->belongTo(renderer))
        texture.uploaded = std::make_shared<Copies>(renderer, premultiply);
    return *static_cast<Copies*>(texture.uploaded.get());
}

} // namespace

void copyEarly(Texture& texture, const Renderer& renderer, bool premultiply) {
    copiesOf(texture, renderer, premultiply).makeEarly(texture);
}

SDL_Texture* copyOf(Texture& texture, const Renderer& renderer, Filter filter, bool premultiply) {
    auto& copies = copiesOf(texture, renderer, premultiply);
    for (const Repaint& repaint : texture.repainted)
        copies.refresh(repaint);
    texture.repainted.clear();
    return copies.get(texture, filter);
}

const OpacityMap* opacityOf(const Texture& texture) {
    return texture.uploaded ? static_cast<const Copies*>(texture.uploaded.get())->opacity() : nullptr;
}

} // namespace engine::sdl
