/*
 * Turns a store value, a list of texts or a whole node tree into JSON text. Each toJson goes
 * through written, which makes a fresh JsonWriter and lets overload resolution pick the write for
 * the type. Lists and nodes call write again on the same writer, so a tree comes out nested,
 * parents before children.
 */
#include "drive/Json.h"

#include "drive/Driver.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>

namespace drive {
using namespace engine;
namespace {

class JsonWriter {
public:
    std::string text() const { return {m_buffer.GetString(), m_buffer.GetSize()}; }

    void write(bool value) { m_writer.Bool(value); }
    void write(int value) { m_writer.Int(value); }

    // JSON has no NaN or infinity, so these become null.
    void write(double value) {
        if (!std::isfinite(value)) {
            m_writer.Null();
            return;
        }
        // What was stored as the float 0.1 reads 0.1, and not 0.10000000149. Whole numbers, such as times,
        // keep every digit.
        const bool isFloatFraction = value != std::floor(value) && std::abs(value) < kExactFloatLimit &&
                                     static_cast<float>(value) == value;
        std::string digits =
            isFloatFraction ? fmt::to_string(static_cast<float>(value)) : fmt::to_string(value);
        // A double 3 is written as 3.0 while the int 3 stays 3, so a reader can tell the two
        // apart. Text such as 1e+20 already shows that it is no int.
        if (digits.find_first_of(".e") == std::string::npos)
            digits += ".0";
        // RawValue copies the digits unchecked, so they must already form a valid JSON number.
        m_writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
    }

    void write(const std::string& value) {
        const std::string sound = wellFormedUtf8(value);
        m_writer.String(sound.data(), static_cast<rapidjson::SizeType>(sound.size()));
    }

    template <class Element>
    void write(const std::vector<Element>& elements) {
        m_writer.StartArray();
        for (const Element& element : elements)
            write(element);
        m_writer.EndArray();
    }

    void write(const Ref<Node>& node) { write(*node.get()); }

    void write(const Node& node) {
        const Rect box = node.screenBox();
        m_writer.StartObject();
        member("type", typeOf(node));
        member("name", node.name());
        member("tag", node.tag());
        member("z", node.zOrder());
        member("x", node.x());
        member("y", node.y());
        member("visible", node.isVisible());
        member("box", std::vector{box.x, box.y, box.width, box.height});
        member("opacity", node.opacity());
        if (const auto* label = dynamic_cast<const Label*>(&node))
            member("text", label->text());
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
            member("frame", sprite->picture().name);
        if (const auto* image = dynamic_cast<const ImageView*>(&node))
            member("frame", image->picture().name);
        if (const auto* bar = dynamic_cast<const LoadingBar*>(&node))
            member("percent", bar->percent());
        // Recurses through the list and Ref overloads; a node without children gets an empty
        // array.
        member("children", node.children());
        m_writer.EndObject();
    }

private:
    // This is 16777216. Floats that large have no fraction, so the shorter float form is never
    // needed beyond it.
    static constexpr double kExactFloatLimit = 1 << std::numeric_limits<float>::digits;

    // Texts must arrive as std::string: a bare char pointer would convert to bool and be written
    // as true.
    void member(const char* name, const auto& value) {
        m_writer.Key(name);
        write(value);
    }

    // Must stay declared before m_writer, which is constructed with a reference to it.
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

std::string written(const auto& value) {
    JsonWriter json;
    json.write(value);
    return json.text();
}

} // namespace

std::string toJson(const Store::Value& value) {
    return std::visit([](const auto& content) { return written(content); }, value);
}

std::string toJson(const std::vector<std::string>& texts) {
    return written(texts);
}

std::string toJson(const Node& node) {
    return written(node);
}

} // namespace drive
