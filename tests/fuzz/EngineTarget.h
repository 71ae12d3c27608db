#pragma once

#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "fuzz/Target.h"
#include "support/TempFolder.h"

namespace fuzz {

/// A target that runs in the engine, among the baked assets.
class EngineTarget : public Target {
public:
    EngineTarget();
    bool feed(std::string_view input) final;

protected:
    /// Turns the input down by throwing `std::runtime_error`, as the engine's readers do.
    virtual void read(std::string_view input) = 0;

    /// The contents of the baked files of one kind.
    static Inputs bakedFiles(std::string_view extension);
    /// Goes through all the work of drawing, short of the pixels.
    static void draw(engine::Node& node);

private:
    TempFolder m_saves;
    engine::Runtime m_runtime;
    engine::Files m_filesAtStart{{}};
    engine::Pictures m_picturesAtStart;
};

} // namespace fuzz
