#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace tavro {

/// The base of objects that live as long as something holds them. Make one with makeRef, hold it with a RefPtr and
/// watch it with a WeakPtr.
class Ref {
public:
    Ref() = default;
    /// A copy is a new object: it shares neither holders nor watchers with its source.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int getReferenceCount() const { return m_count.load(std::memory_order_acquire); }

    /// Keeps the object alive at least to the end of this frame. Main thread only.
    void autorelease() const;
    /// Lets go of everything that was autoreleased. The director ends each frame with it.
    static void drainAutoreleased();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() const { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    std::weak_ptr<const void> getLifeToken() const;

    // Starts at one, which makeRef takes over, so that a constructor may hand out `this`.
    mutable std::atomic<int> m_count = 1;
    mutable std::shared_ptr<const void> m_lifeToken;
};

/// Holds a Ref. A named handle lends itself as a plain pointer; a temporary one does not, as that would dangle.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_ref(object) { hold(); }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_ref(other.m_ref) { hold(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(RefPtr<U> other)
    noexcept : m_object(std::exchange(other.m_object, nullptr)), m_ref(std::exchange(other.m_ref, nullptr)) {}

    ~RefPtr()
    {
        if (m_ref)
            m_ref->release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const& { return m_object != nullptr; }
    explicit operator bool() const&& { return m_object != nullptr; }
    operator T*() const& { return m_object; }
    operator T*() const&& = delete;

    void reset() { *this = nullptr; }

    template <class U>
    bool operator==(const RefPtr<U>& other) const
    {
        return m_object == other.get();
    }
    template <class U>
    bool operator==(U* other) const
    {
        return m_object == other;
    }
    bool operator==(std::nullptr_t) const { return m_object == nullptr; }

    /// Prefer makeRef. A class with a private constructor can befriend RefPtr<itself>.
    template <class... Args>
    static RefPtr make(Args&&... args)
    {
        RefPtr result;
        result.m_object = new T(std::forward<Args>(args)...);
        result.m_ref = result.m_object;
        return result;
    }

private:
    template <class U>
    friend class RefPtr;

    void hold() const
    {
        if (m_ref)
            m_ref->retain();
    }

    void swap(RefPtr& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_ref, other.m_ref);
    }

    T* m_object = nullptr;
    // The same object as its base, so that a member RefPtr<T> needs only a forward declaration of T.
    const Ref* m_ref = nullptr;
};

/// Watches a Ref without keeping it alive: reads as null from the moment the object starts to die. Main thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : m_object(object)
    {
        if (object)
            m_life = static_cast<const Ref*>(object)->getLifeToken();
    }
    template <class U>
    WeakPtr(const RefPtr<U>& held) : WeakPtr(held.get())
    {
    }

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    RefPtr<T> lock() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

template <class T>
WeakPtr(const RefPtr<T>&) -> WeakPtr<T>;

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>::make(std::forward<Args>(args)...);
}

/// The held object as a T, or null when it is of another kind.
template <class T, class U>
RefPtr<T> refCast(const RefPtr<U>& held)
{
    return dynamic_cast<T*>(held.get());
}

}  // namespace tavro
