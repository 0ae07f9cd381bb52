#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tavro {

/// What a glTF file holds, as far as rigid, unlit models go: a tree of joints, the triangles on them, and animations
/// that move the joints.
struct ModelData {
    struct Joint {
        std::string name;
        /// It comes earlier in the list.
        std::optional<std::size_t> parent;
        glm::mat4 matrix{1};
        glm::vec3 translation{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
    };

    struct Mesh {
        std::string name;
        std::size_t joint = 0;
        std::vector<Vertex> triangles;
        RefPtr<Texture> texture;
        bool visible = true;
    };

    struct Track {
        enum class Property { Translation, Rotation, Scale };

        /// By name, so that an animation fits every model with such a joint.
        std::string joint;
        Property property = Property::Translation;
        bool steps = false;
        /// As many of each, and at least one.
        std::vector<float> times;
        std::vector<glm::vec4> values;

        void pose(Joint& target, float time) const;
    };

    struct Animation {
        std::string name;
        std::vector<Track> tracks;
    };

    /// Logs why a file cannot be read.
    static std::optional<ModelData> load(const std::string& file);

    std::vector<Joint> joints;
    std::vector<Mesh> meshes;
    std::vector<Animation> animations;
};

}  // namespace tavro
