#include "engine/core/Ref.h"

#include "engine/core/Immortal.h"

#include <vector>

namespace tavro {

namespace {
struct AutoreleasePool {
    std::vector<RefPtr<const Ref>> objects;
};
}  // namespace

void Ref::autorelease() const
{
    immortal<AutoreleasePool>().objects.emplace_back(this);
}

void Ref::drainAutoreleased()
{
    // Destructors may autorelease further objects.
    auto& objects = immortal<AutoreleasePool>().objects;
    while (!objects.empty())
        std::exchange(objects, {});
}

void Ref::release() const
{
    if (m_count.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;

    // A destructor may pass `this` to code that holds it for a moment; that must not delete it again.
    constexpr int Dying = 1 << 30;
    m_count.store(Dying, std::memory_order_relaxed);
    m_lifeToken.reset();
    delete this;
}

std::weak_ptr<const void> Ref::getLifeToken() const
{
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<char>();
    return m_lifeToken;
}

}  // namespace tavro
