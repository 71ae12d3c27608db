#include "engine/sdl/Batches.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {
namespace {

Rect boundsOf(std::span<const SDL_Vertex> corners) {
    SDL_FPoint least = corners.front().position;
    SDL_FPoint most = least;
    for (const SDL_Vertex& corner : corners) {
        least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
        most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

} // namespace

void Batches::addQuads(const Material& material, std::span<const SDL_Vertex> corners) {
    add(material, corners, 4, {0, 1, 2, 0, 2, 3});
}

void Batches::addTriangles(const Material& material, std::span<const SDL_Vertex> corners) {
    add(material, corners, 3, {0, 1, 2});
}

void Batches::add(const Material& material, std::span<const SDL_Vertex> corners, int cornersEach,
                  std::initializer_list<int> indicesEach) {
    if (corners.empty())
        return;
    const Rect area = boundsOf(corners);
    Batch& batch = batchFor(material, area);
    batch.areas.push_back(area);

    auto first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    for (; first + cornersEach <= std::ssize(batch.vertices); first += cornersEach)
        for (const int index : indicesEach)
            batch.indices.push_back(first + index);
}

Batches::Batch& Batches::batchFor(const Material& material, const Rect& area) {
    for (std::size_t i = m_used; i-- > 0;) {
        Batch& batch = m_batches[i];
        if (batch.material == material)
            return batch;
        if (std::ranges::any_of(batch.areas, [&](const Rect& drawn) { return drawn.intersects(area); }))
            break;
    }
    if (m_used == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.material = material;
    return batch;
}

int Batches::draw(SDL_Renderer* renderer) {
    for (auto& [material, vertices, indices, areas] : std::span(m_batches).first(m_used)) {
        if (material.texture)
            SDL_SetTextureBlendMode(material.texture, material.blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, material.blend);
        SDL_RenderGeometry(renderer, material.texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        material = {};
        vertices.clear();
        indices.clear();
        areas.clear();
    }
    return static_cast<int>(std::exchange(m_used, 0));
}

} // namespace engine::sdl
