#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Anything reference counted. An object that no `Ref` holds is freed at the end of the frame and never
/// sooner, so a plain pointer is always good until then: pass plain pointers, keep `Ref` or `Weak`.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Frees whatever nothing holds. The director calls this between frames.
    static void collect();
    static std::size_t liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&...);

    void adopt();
    void retain() { ++m_references; }
    void release();
    const std::shared_ptr<char>& lifeline();

    int m_references = 0;
    bool m_awaitingCollection = false;
    std::shared_ptr<char> m_lifeline;
};

/// The only way to create an `Object`.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->adopt();
    return object;
}

/// `make`, then `init(args...)`; null when that fails.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Keeps its object alive. T may be incomplete wherever no pointer is being stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_pointer(object), m_object(object) { retain(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (m_object)
            m_object->release();
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    operator T*() const { return m_pointer; }

private:
    void retain() {
        if (m_object)
            m_object->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

/// Reads as null once its object has been freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_pointer(object) {
        if (object)
            m_lifeline = static_cast<Object*>(object)->lifeline();
    }

    T* get() const { return m_lifeline.expired() ? nullptr : m_pointer; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    std::weak_ptr<char> m_lifeline;
};

template <class T>
using RefList = std::vector<Ref<T>>;

template <class T>
bool contains(const RefList<T>& list, const Object* object) {
    return std::ranges::any_of(list, [object](const Ref<T>& entry) { return entry.get() == object; });
}

/// Takes the object's first entry out of the list; false when it had none.
template <class T>
bool removeFrom(RefList<T>& list, const Object* object) {
    const auto found =
        std::ranges::find_if(list, [object](const Ref<T>& entry) { return entry.get() == object; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace engine
