/*
 * Holds a pen's look and varies it from stamp to stamp. Colour, opacity, rotation, scale and blend
 * live in the one stamp sprite, so the getters report whatever the last stamp was given. The
 * drawing code calls stamp for each point; varyStamp first applies the modes that are switched on,
 * then the sprite is placed and visited. The gradient's place is kept apart from the colour and
 * moves on by one step per stamp.
 */
#include "toolkit/paint/KSPen.h"

#include "engine/core/Random.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cstdlib>

namespace tavro {

namespace {

/// The remainder from 0 up, also for a negative value.
int wrap(std::int64_t value, int count)
{
    // The second remainder brings negative values back into range: -1 of 5 gives 4. A count of 0,
    // as from an empty colour list, gives 0 instead of a division by zero.
    return count > 0 ? static_cast<int>((value % count + count) % count) : 0;
}

}  // namespace

KSPen::KSPen(std::string file, RefPtr<KSPenSprite> stamp) : m_file(std::move(file)), m_stamp(std::move(stamp))
{
    setAnchor(AnchorCenter);
}

RefPtr<KSPen> KSPen::create(const std::string& file)
{
    auto stamp = KSPenSprite::create(file);
    return stamp ? makeRef<KSPen>(file, std::move(stamp)) : nullptr;
}

RefPtr<KSPen> KSPen::clone() const
{
    auto copy = makeRef<KSPen>(m_file, KSPenSprite::createWithTexture(m_stamp->getTexture()));
    copy->setPenSize(getPenSize());
    // Has to follow setPenSize, which sets both limits to the one size and would wipe out the
    // range.
    copy->setRandomPenSize(m_minimumSize, m_maximumSize);
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(m_drawStep);
    return copy;
}

void KSPen::setPenSize(float size)
{
    // Equal limits switch the random size off, as varyStamp leaves the scale alone then.
    m_minimumSize = m_maximumSize = size;
    m_stamp->setScale(size);
}

void KSPen::setRandomPenSize(float minimum, float maximum)
{
    m_minimumSize = minimum;
    m_maximumSize = maximum;
    if (minimum == maximum)
        setPenSize(minimum);
}

int KSPen::getPenTextureSize() const
{
    const Size size = m_stamp->getContentSize() * m_stamp->getScale();
    return static_cast<int>(std::max(size.width, size.height));
}

void KSPen::setDrawStep(int step)
{
    if (step > 0)
        m_drawStep = step;
}

Color3 KSPen::getPenRandomColor() const
{
    if (!m_colors.empty())
        return m_colors[KSUtils::randomInt(getColorCount())];

    const auto channel = [] { return static_cast<std::uint8_t>(KSUtils::randomInt(256)); };
    return {channel(), channel(), channel()};
}

void KSPen::setSmoothPenColorEveryPoint(bool smooth, int steps)
{
    m_smoothColor = smooth;
    // At least 1, because the gradient divides by it.
    m_gradientSteps = std::max(steps, 1);
    if (smooth)
        randomSmoothPenColor();
}

void KSPen::setSmoothPenColor(std::int64_t index, std::int64_t position)
{
    if (std::abs(position) > m_gradientSteps) {
        index += position / m_gradientSteps;
        position %= m_gradientSteps;
        if (position <= 0)
            position += m_gradientSteps;
    }
    // Wrapping lets the index run past the list: 6 in a list of five colours is colour 1.
    m_place = {wrap(index, getColorCount()), static_cast<int>(position)};
    setPenColor(getGradientColor());
}

void KSPen::randomSmoothPenColor()
{
    m_place = {KSUtils::randomInt(getColorCount()), KSUtils::randomInt(m_gradientSteps)};
}

Color3 KSPen::getNextSmoothPenColor()
{
    // The position runs from 0 up to and including m_gradientSteps before the next colour becomes
    // the start. An empty list leaves the place untouched.
    if (!m_colors.empty() && ++m_place.position > m_gradientSteps)
        m_place = {wrap(m_place.index + 1, getColorCount()), 0};
    return getGradientColor();
}

Color3 KSPen::getGradientColor() const
{
    if (m_colors.empty())
        return Color3::White;

    const Color3 from = m_colors[wrap(m_place.index, getColorCount())];
    // The last colour leads back to the first, and a list of one blends with itself.
    const Color3 to = m_colors[wrap(m_place.index + 1, getColorCount())];
    const auto between = [this](double first, double second) {
        // From 100 to 200, position 3 of 10 gives 130.
        const double channel = first + (second - first) * m_place.position / m_gradientSteps;
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0, 255.0));
    };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b)};
}

void KSPen::randomPenColor()
{
    // Only the place changes here; the sprite takes its colour from there at the next stamp.
    if (m_smoothColor)
        randomSmoothPenColor();
    else
        setPenColor(getPenRandomColor());
}

void KSPen::backupPenColor()
{
    m_backupColor = getPenColor();
    m_backupPlace = m_place;
}

void KSPen::restorePenColor()
{
    setPenColor(m_backupColor);
    // setPenColor does not touch the place, so it has to be put back separately for the gradient
    // to go on from where it was.
    m_place = m_backupPlace;
}

void KSPen::setRandomPenRotate(bool random, int range)
{
    m_randomRotate = random;
    m_rotateRange = std::max(range, 0);
}

void KSPen::stamp(Vec2 position, Vec2 direction)
{
    // The look must be settled before the visit, which copies the sprite's vertices.
    varyStamp(direction);
    m_stamp->setPosition(position);
    m_stamp->visitAlone();
}

void KSPen::varyStamp(Vec2 direction)
{
    // Random colour takes precedence over the gradient, which stands still meanwhile. Random
    // rotation likewise overrides turning along the path.
    if (m_randomColor)
        setPenColor(getPenRandomColor());
    else if (m_smoothColor)
        setPenColor(getNextSmoothPenColor());

    if (m_randomRotate)
        setPenRotate(static_cast<float>(m_rotateRange - KSUtils::randomInt(2 * m_rotateRange)));
    else if (m_autoRotate)
        setPenRotate(-KSUtils::twoPointDegreeNormal(direction, {}));

    if (m_minimumSize != m_maximumSize)
        m_stamp->setScale(Random::effects().between(m_minimumSize, m_maximumSize));
}

}  // namespace tavro
