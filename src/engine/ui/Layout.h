#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A plain container of widgets, anchored at its origin.
class Layout : public Widget {
public:
    Layout() { setAnchor({0, 0}); }
};

/// Gives the text of a key, for the texts that a layout writes as "@key".
using Translator = std::function<std::string(const std::string& key)>;

/// Builds the tree of a layout file (docs/layouts.md). A missing or malformed file is reported and gives an
/// empty layout.
Node* loadLayout(const std::string& file, const Translator& translate = {});

/// Throws `std::runtime_error` with the reason when the text is malformed.
Node* parseLayout(std::string_view json, const Translator& translate = {});

} // namespace engine
