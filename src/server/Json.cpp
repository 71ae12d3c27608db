/*
 * Renders objects through one shared write function, so that a lone object and an element of a
 * list look the same, with members in the order they are held.
 */
#include "server/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void write(Writer& writer, const Object& object) {
    writer.StartObject();
    for (const auto& [name, value] : object) {
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        if (const auto* text = std::get_if<std::string>(&value))
            writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
        else
            writer.Int64(std::get<std::int64_t>(value));
    }
    writer.EndObject();
}

} // namespace

std::string jsonObject(const Object& object) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, object);
    return buffer.GetString();
}

// An empty span gives "[]".
std::string jsonArray(std::span<const Object> objects) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartArray();
    for (const Object& object : objects)
        write(writer, object);
    writer.EndArray();
    return buffer.GetString();
}

std::string jsonError(std::string text) {
    return jsonObject({{"error", std::move(text)}});
}

} // namespace server
