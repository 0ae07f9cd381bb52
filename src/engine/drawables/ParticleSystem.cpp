/*
 * Emits, moves and draws particles from loaded settings. Each update first ages the living
 * particles and drops the expired ones, then emits new ones, so a new particle is first drawn at
 * age 0. A particle remembers its birthplace in a space chosen by the position type, and drawing
 * maps that back into the node. Stopping ends only the emission; restarting also clears the
 * particles and the clock.
 */
#include "engine/drawables/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace tavro {

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& file)
{
    auto system = makeRef<ParticleSystem>();
    return system->load(file) ? system : nullptr;
}

bool ParticleSystem::load(const std::string& file)
{
    auto settings = ParticleSettings::load(file);
    if (!settings)
        return false;

    // Nothing is changed before this point, so a failed load keeps the settings in use.
    m_settings = std::move(*settings);
    m_file = file;
    setBlend(m_settings.additive ? Blend::Additive : Blend::Premultiplied);
    return true;
}

void ParticleSystem::stop()
{
    m_emitting = false;
}

void ParticleSystem::restart()
{
    m_particles.clear();
    m_elapsed = 0;
    m_particlesDue = 0;
    m_emitting = true;
}

void ParticleSystem::onEnter()
{
    Drawable::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds)
{
    for (Particle& particle : m_particles)
        advance(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_emitting)
        emit(seconds);
    // Waits for the last particle to fade. An endless system has to be stopped before it can go.
    if (m_autoRemove && !m_emitting && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(float seconds)
{
    // A negative duration has no end. Otherwise the last step is cut short: with a duration of 1
    // s, 0.95 s elapsed and a step of 0.1 s, only 0.05 s still emit.
    if (m_settings.duration >= 0 && m_elapsed + seconds >= m_settings.duration) {
        seconds = std::max(m_settings.duration - m_elapsed, 0.0f);
        m_emitting = false;
    }
    m_elapsed += seconds;
    m_particlesDue += seconds * m_settings.emissionRate;

    const Vec2 birthplace = getNodeToAnchorSpace().apply(Vec2());
    // Fractions carry over: 30 particles per second at 60 updates per second add 0.5 each time,
    // which makes one particle every second update.
    for (; m_particlesDue >= 1 && getParticleCount() < m_settings.maxParticles; m_particlesDue -= 1)
        m_particles.push_back(makeParticle(birthplace));
    // While the system is full, the backlog is held at one particle, so that freed places do not
    // set off a burst.
    m_particlesDue = std::min(m_particlesDue, 1.0f);
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) const
{
    const float speed = m_settings.speed.draw();
    return {
        .birthplace = birthplace,
        .offset = {m_settings.x.draw(), m_settings.y.draw()},
        .velocity = Vec2(speed, 0).rotated(toRadians(m_settings.angle.draw())),
        .life = m_settings.life.draw(),
        .radialAcceleration = m_settings.radialAcceleration.draw(),
        .tangentialAcceleration = m_settings.tangentialAcceleration.draw(),
        .startSize = m_settings.startSize.draw(),
        .endSize = m_settings.endSize.draw(),
        .rotation = m_settings.rotation.draw(),
        .spin = m_settings.spin.draw(),
        .picture = Random::effects().below(m_settings.pictureCount),
    };
}

void ParticleSystem::advance(Particle& particle, float seconds) const
{
    const Vec2 outward = particle.offset.normalized();
    // Radial acceleration acts along the line from the birthplace to the particle, tangential
    // acceleration at a right angle to it.
    const Vec2 acceleration = m_settings.gravity + outward * particle.radialAcceleration +
                              Vec2(-outward.y, outward.x) * particle.tangentialAcceleration;
    // The exponential makes drag independent of the frame rate: two half steps slow a particle by
    // the same factor as one whole step.
    particle.velocity = (particle.velocity + acceleration * seconds) * std::exp(-m_settings.drag * seconds);
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

/// Leads to the space in which living particles stay put.
Transform ParticleSystem::getNodeToAnchorSpace() const
{
    // Grouped particles follow the node in full, so their space is the node's own. Free ones are
    // born into the world, the others into the parent, and a later move of the node leaves them
    // behind.
    if (m_positionType == PositionType::Grouped)
        return {};
    return m_positionType == PositionType::Free ? getNodeToWorld() : getNodeToParent();
}

Color4 ParticleSystem::colorAt(float progress) const
{
    const ColorF& start = m_settings.startColor;
    const ColorF& end = m_settings.endColor;
    // Both lengths are shares of the lifetime: with a fadeIn of 0.2, progress 0.1 gives half the
    // opacity. A length of 0 skips the division and means no fade.
    const auto ramp = [](float time, float length) { return time < length ? time / length : 1; };
    const float fade = ramp(progress, m_settings.fadeIn) * ramp(1 - progress, m_settings.fadeOut);
    const Color4 color = ColorF{mix(start.r, end.r, progress), mix(start.g, end.g, progress),
                                mix(start.b, end.b, progress), mix(start.a, end.a, progress) * fade}
                             .toBytes();
    return Color4::from(color.rgb() * getDisplayedColor(), modulate(color.a, getDisplayedOpacity())).premultiplied();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& world)
{
    if (!renderer.isDrawing() || m_particles.empty() || isFadedOut())
        return;

    const Transform toNode = getNodeToAnchorSpace().inverse();
    const float cellWidth = 1 / static_cast<float>(m_settings.pictureCount);
    for (const Particle& particle : m_particles) {
        // A lifetime of 0 or less counts as already over, which avoids a division by zero.
        const float progress = particle.life > 0 ? particle.age / particle.life : 1;
        const float size = std::max(mix(particle.startSize, particle.endSize, progress), 0.0f);
        // One vector carries size and rotation: it becomes the x axis of the particle's transform,
        // and its quarter turn the y axis, so the unit quad below comes out as a square of that
        // size.
        const Vec2 axis = Vec2(size, 0).rotated(-toRadians(particle.rotation + particle.spin * particle.age));
        // Only the birthplace is mapped back. The offset is in node units, so the node's scale and
        // rotation still act on the spread of the particles.
        const Vec2 middle = toNode.apply(particle.birthplace) + particle.offset;
        // The pictures lie side by side in one row: of 4 pictures, number 2 starts at 0.5 and is
        // 0.25 wide.
        const Rect cell{cellWidth * static_cast<float>(particle.picture), 0, cellWidth, 1};
        renderer.draw({m_settings.texture, getBlend(), getProgram()},
                      makeQuad(Rect::around({}, {1, 1}), cell, colorAt(progress)),
                      world * Transform{axis.x, axis.y, -axis.y, axis.x, middle.x, middle.y});
    }
}

void ParticleSystem::describe(NodeDescription& description) const
{
    Drawable::describe(description);
    description.file = m_file;
}

}  // namespace tavro
