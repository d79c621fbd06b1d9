/*
 * Draw calls are stored rather than carried out: BeginFrame empties the current recording, SetClip
 * and DrawTriangles append commands to it, and EndFrame decides whether Replay sends the whole
 * list to the screen. A replayed recording then trades places with the last shown one and becomes
 * what later frames are compared with. Callers must keep the order BeginFrame, clips and draws,
 * EndFrame, because the screen's own BeginFrame runs only inside Replay.
 */
#include "engine/render/FrameChangeFilter.h"

#include <cstring>

namespace Engine {

namespace {

// Recordings are compared byte for byte; padding would make equal vertices differ.
static_assert(sizeof(RenderVertex) == 5 * 4, "RenderVertex has no padding");

bool SameVertices(const std::vector<RenderVertex>& a, const std::vector<RenderVertex>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(RenderVertex)) == 0);
}

}  // namespace

bool FrameChangeFilter::Command::operator==(const Command& other) const {
    // Textures are equal by address, not by their pixels.
    return isDraw == other.isDraw && clip == other.clip && texture == other.texture &&
           firstVertex == other.firstVertex && vertexCount == other.vertexCount && firstIndex == other.firstIndex &&
           indexCount == other.indexCount && indexed == other.indexed;
}

bool FrameChangeFilter::Recording::SameAs(const Recording& other) const {
    return std::memcmp(clear, other.clear, sizeof clear) == 0 && size == other.size && commands == other.commands &&
           indices == other.indices && SameVertices(vertices, other.vertices);
}

void FrameChangeFilter::Recording::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

void FrameChangeFilter::BeginFrame(uint8_t r, uint8_t g, uint8_t b) {
    _current.Clear();
    _current.clear[0] = r;
    _current.clear[1] = g;
    _current.clear[2] = b;
    // Kept with the frame so that a changed output size makes the recordings differ even when the
    // draws are the same.
    _current.size = _screen.OutputSize();
}

void FrameChangeFilter::SetClip(const std::optional<PixelRect>& clip) {
    Command command;
    command.clip = clip;
    _current.commands.push_back(std::move(command));
}

void FrameChangeFilter::DrawTriangles(const std::shared_ptr<const Texture>& texture, const RenderVertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    Command command;
    command.isDraw = true;
    command.texture = texture;
    // Offsets rather than pointers, since the pools may move as they grow. After a first quad of 4
    // vertices and 6 indices the next draw starts at vertex 4 and index 6, while its indices still
    // count from its own first vertex.
    command.firstVertex = _current.vertices.size();
    command.vertexCount = vertexCount;
    command.firstIndex = _current.indices.size();
    command.indexCount = indexCount;
    command.indexed = indices != nullptr;
    _current.vertices.insert(_current.vertices.end(), vertices, vertices + vertexCount);
    if (indices && indexCount > 0) _current.indices.insert(_current.indices.end(), indices, indices + indexCount);
    _current.commands.push_back(std::move(command));
}

void FrameChangeFilter::EndFrame() {
    // Taken before the test below: inside it, || could skip the call and leave the flag set to
    // force another redraw later.
    const bool lost = _screen.TakeFrameLost();
    _lastPresented = !_hasShown || _invalid || lost || !_current.SameAs(_shown);
    if (!_lastPresented) return;
    Replay(_current);
    // Swapping instead of copying lets both recordings keep their buffers; the older frame left in
    // _current is emptied by the next BeginFrame.
    std::swap(_current, _shown);
    _hasShown = true;
    _invalid = false;
    ++_presented;
}

void FrameChangeFilter::Replay(const Recording& recording) {
    _screen.BeginFrame(recording.clear[0], recording.clear[1], recording.clear[2]);
    for (const Command& command : recording.commands) {
        if (!command.isDraw) {
            _screen.SetClip(command.clip);
            continue;
        }
        const int* indices = command.indexed ? recording.indices.data() + command.firstIndex : nullptr;
        _screen.DrawTriangles(command.texture, recording.vertices.data() + command.firstVertex, command.vertexCount,
                              indices, command.indexCount);
    }
    _screen.EndFrame();
}

std::shared_ptr<Texture> FrameChangeFilter::ReadPixels(const std::optional<PixelRect>& area) {
    // An unchanged frame is not drawn again: the screen still holds exactly what it showed.
    return _screen.ReadPixels(area);
}

void FrameChangeFilter::SetWindowSize(int width, int height) {
    _screen.SetWindowSize(width, height);
    _invalid = true;
}

void FrameChangeFilter::SetFullscreen(bool fullscreen) {
    _screen.SetFullscreen(fullscreen);
    _invalid = true;
}

}  // namespace Engine
