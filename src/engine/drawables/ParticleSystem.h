#pragma once

#include "engine/drawables/Drawable.h"
#include "engine/drawables/ParticleSettings.h"

#include <vector>

namespace tavro {

/// Emits small pictures that fly, turn and fade. It starts by itself on entering the scene.
class ParticleSystem : public Drawable {
public:
    /// What living particles do when the emitter moves.
    enum class PositionType {
        /// They stay where they are in the world.
        Free,
        /// They stay where they are in the emitter's parent.
        Relative,
        /// They move with it.
        Grouped,
    };

    /// Null when the file cannot be loaded.
    static RefPtr<ParticleSystem> create(const std::string& file);
    /// For derived classes' create functions. False when the file cannot be loaded.
    bool load(const std::string& file);

    /// Ends the emission; living particles go on.
    void stop();
    /// Drops the living particles and emits from the beginning.
    void restart();
    bool isEmitting() const { return m_emitting; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// Of the emission; -1 is endless.
    float getDuration() const { return m_settings.duration; }
    void setDuration(float seconds) { m_settings.duration = seconds; }
    float getLife() const { return m_settings.life.value; }
    float getLifeVariance() const { return m_settings.life.variance; }
    int getMaxParticles() const { return m_settings.maxParticles; }
    void setMaxParticles(int count) { m_settings.maxParticles = count; }
    /// Everything else may be changed too; it applies to the particles yet to come.
    ParticleSettings& getSettings() { return m_settings; }

    void setPositionType(PositionType type) { m_positionType = type; }
    /// Removes the node when the emission has ended and the last particle has died. Its exit callback tells of that.
    void setAutoRemove(bool removes) { m_autoRemove = removes; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;
    void describe(NodeDescription& description) const override;

private:
    struct Particle {
        /// Where the emitter stood at its birth, in the space that the position type names.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life, radialAcceleration, tangentialAcceleration, startSize, endSize, rotation, spin;
        int picture;
    };

    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace) const;
    void advance(Particle& particle, float seconds) const;
    Transform getNodeToAnchorSpace() const;
    Color4 colorAt(float progress) const;

    ParticleSettings m_settings;
    std::string m_file;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_particlesDue = 0;
    bool m_emitting = true;
    bool m_autoRemove = false;
};

}  // namespace tavro
