#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using HostValue = std::variant<std::monostate, bool, int, std::string>;

/// The program that the game runs inside, and the device around that.
class Host {
public:
    using Method = std::function<HostValue(const HostValue& argument)>;

    void install(const std::string& name, const std::string& signature, Method method);
    /// Nothing when the host has no method of that name and signature.
    std::optional<HostValue> call(const std::string& name, const std::string& signature,
                                  const HostValue& argument = {}) const;

    /// An empty address opens nothing.
    void openUrl(const std::string& url) const;
    void showMessageBox(const std::string& title, const std::string& text) const;

    std::function<void(const std::string& url)> urlOpener;
    std::function<void(const std::string& title, const std::string& text)> messageBox;
    /// The device's language as a two-letter code.
    std::string language = "en";

private:
    std::map<std::pair<std::string, std::string>, Method> m_methods;
};

Host& host();

} // namespace engine
