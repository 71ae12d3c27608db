/*
 * Turns layout JSON into a tree of nodes. parseLayout reads the shared styles and the text, and
 * LayoutBuilder walks the entries recursively: create makes a node of the entry's type, place
 * applies what all types have in common, and the children follow. LayoutEntry checks the values,
 * so a bad one ends the build with an exception. loadLayout wraps this for files.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Files.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutEntry.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kStylesFile = "Styles.csb";
// Copies made by a repeat count too: 200 nodes with 200 copies inside each would make 40200.
constexpr int kMostNodes = 2000;
constexpr int kDeepest = 16;
/// What an entry that says nothing of them gets.
constexpr float kFullBar = 100;
constexpr float kFontSize = 24;

class LayoutBuilder {
public:
    explicit LayoutBuilder(const Translator& translate) : m_translate(translate) {}

    Node* build(const LayoutEntry& entry, int depth = 0) {
        // Tested before the node is made, which bounds the recursion; the root has depth 0. The
        // count runs over the whole tree, so a builder serves one layout.
        if (depth > kDeepest || ++m_nodeCount > kMostNodes)
            throw std::runtime_error("it is too large");
        Node* node = create(entry);
        place(*node, entry);
        Node* home = node;
        // Comes after place, because the container starts with the size that the entry gave the
        // view. The children then go into the container, not the view itself.
        if (auto* view = dynamic_cast<ScrollView*>(node)) {
            view->setContainerSize(view->contentSize());
            home = view->container();
        }
        for (const LayoutEntry& child : entry.children())
            home->addChild(build(child, depth + 1));
        return node;
    }

private:
    Node* create(const LayoutEntry& entry) const {
        const std::string type = entry.text("type", "Layout");
        if (type == "Layout")
            return make<Layout>();
        if (type == "Scroll")
            return make<ScrollView>();
        if (type == "Text")
            return createText(entry);
        if (type == "Sprite") {
            auto* sprite = make<Sprite>(entry.text("image"));
            sprite->setFlippedX(entry.flag("flip", false));
            return sprite;
        }
        if (type == "Image")
            return slice(make<ImageView>(entry.text("image")), entry);
        if (type == "Button")
            return slice(make<Button>(entry.text("image"), entry.text("pressed"), entry.text("disabled")),
                         entry);
        if (type == "Bar") {
            auto* bar = make<LoadingBar>(entry.text("image"));
            bar->setPercent(entry.number("percent", kFullBar));
            return slice(bar, entry);
        }
        throw std::runtime_error(fmt::format("\"{}\" is not a type of node", type));
    }

    static ImageView* slice(ImageView* view, const LayoutEntry& entry) {
        // A slice of [12, 8] makes the left and right borders 12 and the top and bottom ones 8;
        // without the member there is no border.
        const Vec2 border = entry.pair("slice", {});
        view->setNineSlice({border.x, border.y, border.x, border.y}, entry.number("sliceScale", 1));
        return view;
    }

    Text* createText(const LayoutEntry& entry) const {
        std::string words = entry.text("text");
        // The copy's number is already filled in: in the copy numbered 3, "@level%d" asks for the
        // key "level3". Without a translator the text keeps its @.
        if (words.starts_with('@') && m_translate)
            words = m_translate(words.substr(1));
        auto* text = make<Text>(words, entry.text("font"), entry.number("fontSize", kFontSize));
        text->setTextColor(entry.color("textColor", kWhite));
        text->setBold(entry.flag("bold", false));
        text->setShrinkToFit(entry.flag("shrink", false));
        // choice gives the index of the word, so each list must keep the order of its enum.
        text->setAlignment(static_cast<Align>(entry.choice("align", {"left", "centre", "right"})),
                           static_cast<VerticalAlign>(entry.choice("valign", {"top", "middle", "bottom"})));
        if (const auto outline = entry.coloredNumbers("outline", 1))
            text->setOutline(outline->color, outline->numbers.x);
        if (const auto shadow = entry.coloredNumbers("shadow", 2))
            text->setShadow(shadow->color, shadow->numbers);
        return text;
    }

    static void place(Node& node, const LayoutEntry& entry) {
        node.setName(entry.text("name"));
        node.setTag(entry.tag());
        node.setZOrder(entry.whole("z", 0));
        node.setPosition(entry.position());
        // Falls back to the node's own anchor, so a Layout keeps the one from its constructor.
        node.setAnchor(entry.pair("anchor", node.anchor()));
        node.setRotation(entry.number("rotation", 0));
        node.setColor(entry.color("color", kWhite));
        node.setOpacity(entry.whole("opacity", kOpaque));
        node.setVisible(entry.flag("visible", true));
        node.setCascading(true);

        const Vec2 scale = entry.pair("scale", {1, 1});
        node.setScale(scale.x, scale.y);
        // Set only when given, so that an image otherwise keeps the size of its picture.
        if (entry.has("size"))
            node.setContentSize({entry.pair("size", {}).x, entry.pair("size", {}).y});
        if (entry.has("pivot"))
            node.setPivot(entry.pair("pivot", {}));
        // The fallback is the widget's present state, so a Button stays touchable without the
        // member.
        if (auto* widget = dynamic_cast<Widget*>(&node))
            widget->setTouchEnabled(entry.flag("touch", widget->isTouchEnabled()));
    }

    const Translator& m_translate;
    int m_nodeCount = 0;
};

} // namespace

Node* parseLayout(std::string_view json, const Translator& translate) {
    // Stays a null value without the styles file; then only entries that name a style fail.
    rapidjson::Document styles;
    if (files().exists(kStylesFile))
        files().load(kStylesFile, [&](std::string_view text) { styles = parseJsonObject(text); });
    const rapidjson::Document document = parseJsonObject(json);
    // The entries point into both documents, which must therefore live until the build is done.
    return LayoutBuilder(translate).build(LayoutEntry(document, styles));
}

Node* loadLayout(const std::string& file, const Translator& translate) {
    Node* root = nullptr;
    files().load(file, [&](std::string_view json) { root = parseLayout(json, translate); });
    // The root is set only once parseLayout has returned, so a failed load ends in the empty
    // layout.
    return root ? root : make<Layout>();
}

} // namespace engine
