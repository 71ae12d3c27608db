#include "engine/base/Object.h"

namespace engine {
namespace {

struct Census {
    std::vector<Object*> unheld;
    std::size_t alive = 0;
};

// Never destroyed, because handles in other statics may be released after it would be.
Census& census() {
    static auto* instance = new Census;
    return *instance;
}

} // namespace

void Object::adopt() {
    ++census().alive;
    retain();
    release();
}

void Object::release() {
    if (--m_references == 0 && !std::exchange(m_awaitingCollection, true))
        census().unheld.push_back(this);
}

const std::shared_ptr<char>& Object::lifeline() {
    if (!m_lifeline)
        m_lifeline = std::make_shared<char>();
    return m_lifeline;
}

void Object::collect() {
    // Freeing a node lets go of its children, which join the list.
    auto& unheld = census().unheld;
    while (!unheld.empty()) {
        Object* object = unheld.back();
        unheld.pop_back();
        object->m_awaitingCollection = false;
        if (object->m_references == 0) {
            object->m_lifeline.reset();
            delete object;
            --census().alive;
        }
    }
}

std::size_t Object::liveCount() {
    return census().alive;
}

} // namespace engine
