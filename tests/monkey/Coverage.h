#pragma once

#include "Handheld.h"

#include <set>

namespace zorp::monkey {

/// Counts what the monkey came across, by topic and name.
class Coverage {
public:
    /// Counts whatever this frame shows that the last one did not.
    void look();
    void count(const std::string& topic, const std::string& name) { ++m_counts[topic][name]; }

    std::vector<std::string> seen(const std::string& topic) const;
    std::string report() const;

private:
    void notice(const char* topic, const std::string& name);

    std::map<std::string, std::map<std::string, int>> m_counts;
    std::map<std::string_view, std::string> m_lastSeen;
};

} // namespace zorp::monkey
