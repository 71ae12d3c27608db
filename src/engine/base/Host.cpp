/*
 * Looks up and calls the methods installed for the host, and forwards addresses and messages to
 * its handlers where those are set.
 */
#include "engine/base/Host.h"

#include "engine/base/Log.h"

namespace engine {

void Host::install(const std::string& name, const std::string& signature, Method method) {
    // A second install under the same name and signature replaces the first.
    m_methods[{name, signature}] = std::move(method);
}

std::optional<HostValue> Host::call(const std::string& name, const std::string& signature,
                                    const HostValue& argument) const {
    const auto found = m_methods.find({name, signature});
    if (found == m_methods.end())
        return std::nullopt;
    return found->second(argument);
}

void Host::openUrl(const std::string& url) const {
    if (urlOpener && !url.empty())
        urlOpener(url);
}

void Host::showMessageBox(const std::string& title, const std::string& text) const {
    // Logged first, so that the text is on record even when no `messageBox` is set.
    log::warning("{}: {}", title, text);
    if (messageBox)
        messageBox(title, text);
}

} // namespace engine
