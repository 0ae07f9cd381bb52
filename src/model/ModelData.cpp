/*
 * Reads a glTF file into flat lists of joints, meshes and animations, and works out poses from the
 * animation keys. ModelData::load() fetches the bytes, parse() hands them to tinygltf, and a
 * Reader checks and converts the result. Faults are thrown, and load() turns them into a logged
 * refusal and an empty result, so that a half-read model does not get out. Track::pose() checks
 * nothing itself and relies on what addAnimation() has required of the keys.
 */
#include "model/ModelData.h"

#include "engine/files/Files.h"
#include "engine/render/Image.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tavro {

namespace {

using Property = ModelData::Track::Property;

// Throwing lets a check deep inside the Reader abandon the whole file. The text ends up in the
// message that load() logs.
void require(bool condition, const char* fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

template <class T>
const T& element(const std::vector<T>& list, int index)
{
    // tinygltf marks an absent reference with -1, so a link that is missing fails here just as one
    // past the end does. Where a link may be absent, the caller must test for that first.
    require(index >= 0 && index < std::ssize(list), "an index is out of range");
    return list[static_cast<std::size_t>(index)];
}

template <class T>
float readAs(const unsigned char* bytes, bool normalized)
{
    T value;
    // The bytes may lie at an address that is not aligned for T, so they are copied rather than
    // read through a cast pointer.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized byte maps 0 to 255 onto 0 to 1, so 51 becomes 0.2.
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float readComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    // Signed bytes and signed shorts fall to the default, which refuses the file.
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return readAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return readAs<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return readAs<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return readAs<std::uint32_t>(bytes, false);
    default:
        throw std::runtime_error("a kind of number is not supported");
    }
}

/// Turns the parsed file into ModelData. It throws at the first thing that is wrong.
class Reader final {
public:
    // Only a reference to the parsed file is kept, so the file must outlive the Reader.
    explicit Reader(const tinygltf::Model& file) : m_file(file), m_visited(file.nodes.size()) {}

    ModelData read()
    {
        // Breadth first, so that no depth of nesting can exhaust the stack.
        std::vector<std::pair<int, std::optional<std::size_t>>> waiting;
        // A file without scenes gives no joints or meshes, but its animations are still read.
        if (!m_file.scenes.empty()) {
            // The default scene is -1 when the file names none, and then the first scene is taken.
            for (const int root : element(m_file.scenes, std::max(m_file.defaultScene, 0)).nodes)
                waiting.emplace_back(root, std::nullopt);
        }
        // The list grows while it is walked. Each pass adds exactly one joint, so an entry's place
        // here is also its joint's place in m_data.joints and can serve as the parent of its
        // children. A root with two children gives entries 0, 1 and 2, the last two with parent 0.
        for (std::size_t joint = 0; joint < waiting.size(); ++joint) {
            // Copied out of the list, because adding the children may move its entries.
            const auto [index, parent] = waiting[joint];
            addJoint(index, parent);
            for (const int child : element(m_file.nodes, index).children)
                waiting.emplace_back(child, joint);
        }
        for (const tinygltf::Animation& animation : m_file.animations)
            addAnimation(animation);
        // Moves the result out, so a Reader is good for one read.
        return std::move(m_data);
    }

private:
    std::string nameOf(int node) const
    {
        // A nameless node goes by its number, so node 7 is "7". Joints and tracks both get their
        // names here, which is what lets an unnamed joint still be animated.
        const std::string& name = element(m_file.nodes, node).name;
        return name.empty() ? std::to_string(node) : name;
    }

    // Gives one vec4 for each element, whatever its width; the components that the accessor lacks
    // stay 0.
    std::vector<glm::vec4> readValues(int index) const
    {
        const auto& accessor = element(m_file.accessors, index);
        const auto& view = element(m_file.bufferViews, accessor.bufferView);
        const auto& bytes = element(m_file.buffers, view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        const int stride = accessor.ByteStride(view);
        // The width must fit the vec4 that each element is read into, which rules out the larger
        // matrices. tinygltf answers -1 for a type or a stride that it cannot work out.
        require(width >= 1 && width <= 4 && size > 0 && stride > 0, "an accessor is malformed");
        // Comes before the allocation, so that a false count cannot ask for more memory than the
        // file warrants: each element moves the offset on by at least a byte, so a count above the
        // buffer's size can't be right. It also keeps the sum of the offsets from wrapping round.
        require(std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= bytes.size(), "data is missing");

        std::vector<glm::vec4> values(accessor.count);
        std::size_t offset = view.byteOffset + accessor.byteOffset;
        for (glm::vec4& value : values) {
            // Only the element itself must fit, not its whole stride, since the last element of
            // interleaved data may end the buffer. Three floats at a stride of 32 need 12 bytes
            // here.
            require(offset + static_cast<std::size_t>(width * size) <= bytes.size(), "data is missing");
            for (int axis = 0; axis < width; ++axis)
                value[axis] = readComponent(bytes.data() + offset + axis * size, accessor);
            // A NaN compares false with everything, so it would slip through the check in
            // addAnimation() that the times are sorted.
            require(!glm::any(glm::isnan(value)) && !glm::any(glm::isinf(value)), "a number is not finite");
            offset += static_cast<std::size_t>(stride);
        }
        return values;
    }

    void addJoint(int index, std::optional<std::size_t> parent)
    {
        const tinygltf::Node& node = element(m_file.nodes, index);
        // Besides a second parent this catches a cycle, which would keep read() adding joints
        // without end. The index is already known to be in range, as element() has checked it.
        require(!m_visited[static_cast<std::size_t>(index)], "a node has two parents");
        m_visited[static_cast<std::size_t>(index)] = true;

        // The reference stays good to the end of the method, because addMesh() adds no joints.
        ModelData::Joint& joint = m_data.joints.emplace_back(ModelData::Joint{nameOf(index), parent});
        // tinygltf leaves these lists empty when the file does not give them, and the joint then
        // keeps its neutral defaults. getPlacement() multiplies the matrix with the other three,
        // so either form works.
        if (node.matrix.size() == 16)
            joint.matrix = glm::make_mat4(node.matrix.data());
        if (node.translation.size() == 3)
            joint.translation = glm::make_vec3(node.translation.data());
        // glTF stores x, y, z, w, while this constructor takes w first.
        if (node.rotation.size() == 4)
            joint.rotation = glm::dquat(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]);
        if (node.scale.size() == 3)
            joint.scale = glm::make_vec3(node.scale.data());
        if (node.mesh < 0)
            return;
        for (const tinygltf::Primitive& primitive : element(m_file.meshes, node.mesh).primitives)
            addMesh(joint.name, primitive);
    }

    void addMesh(const std::string& name, const tinygltf::Primitive& primitive)
    {
        const auto& attributes = primitive.attributes;
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES && attributes.contains("POSITION"),
                "a mesh has no triangles");
        const auto positions = readValues(attributes.at("POSITION"));
        auto uvs = attributes.contains("TEXCOORD_0") ? readValues(attributes.at("TEXCOORD_0")) : positions;
        // Cut or filled with zeros to one for each position, since addVertex() looks up both lists
        // with the same index.
        uvs.resize(positions.size());

        // addJoint() has just added the joint that holds this mesh, so it is the last in the list.
        ModelData::Mesh mesh{name, m_data.joints.size() - 1, {}, nullptr};
        const Color4 color = primitive.material < 0 ? Color4::White : applyMaterial(primitive.material, mesh);
        const auto addVertex = [&](std::size_t index) {
            const glm::vec4& position = positions[index];
            mesh.triangles.push_back({{position.x, position.y}, position.z, color, {uvs[index].x, uvs[index].y}});
        };
        if (primitive.indices < 0) {
            for (std::size_t index = 0; index < positions.size(); ++index)
                addVertex(index);
        } else {
            // Indexed vertices are written out in full, as draw() passes plain triangles: a square
            // with 4 positions and 6 indices becomes 6 vertices.
            for (const glm::vec4& index : readValues(primitive.indices)) {
                // Must come before addVertex(), which does not check its index.
                require(index.x >= 0 && index.x < static_cast<float>(positions.size()), "a vertex is missing");
                addVertex(static_cast<std::size_t>(index.x));
            }
        }
        m_data.meshes.push_back(std::move(mesh));
    }

    /// Gives the mesh its texture, and answers its colour.
    Color4 applyMaterial(int index, ModelData::Mesh& mesh) const
    {
        const auto& look = element(m_file.materials, index).pbrMetallicRoughness;
        if (look.baseColorTexture.index >= 0) {
            const auto& source = element(m_file.images, element(m_file.textures, look.baseColorTexture.index).source);
            // The bytes are copied below as they are, so only four channels of 8 bits will do.
            require(source.component == 4 && source.bits == 8 &&
                        std::max(source.width, source.height) <= Image::MaxSide,
                    "a picture is not supported");
            Image image(source.width, source.height);
            // The copy writes as many bytes as the source has, so the sizes must match before it
            // runs.
            require(source.image.size() == image.pixels().size_bytes(), "a picture is missing");
            std::ranges::copy(source.image, reinterpret_cast<unsigned char*>(image.pixels().data()));
            mesh.texture = Texture::create(image);
        }
        const auto channel = [&](int number) {
            // Clamped first, so that a factor outside 0 to 1 cannot leave the range of a byte. The
            // cast cuts off the fraction.
            return static_cast<std::uint8_t>(std::clamp(element(look.baseColorFactor, number), 0.0, 1.0) * Opaque);
        };
        return {channel(0), channel(1), channel(2), channel(3)};
    }

    void addAnimation(const tinygltf::Animation& source)
    {
        ModelData::Animation& animation = m_data.animations.emplace_back();
        animation.name = source.name;
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            const std::string& path = channel.target_path;
            // Weights do not move a joint, so the channel is passed over and the rest of the
            // animation still loads.
            if (path == "weights")
                continue;

            const auto& sampler = element(source.samplers, channel.sampler);
            ModelData::Track& track = animation.tracks.emplace_back();
            track.joint = nameOf(channel.target_node);
            // Translation is the track's default. A path that is neither this nor scale is taken
            // for a rotation.
            if (path != "translation")
                track.property = path == "scale" ? Property::Scale : Property::Rotation;
            track.steps = sampler.interpolation == "STEP";
            track.values = readValues(sampler.output);
            for (const glm::vec4& time : readValues(sampler.input))
                track.times.push_back(time.x);
            // Track::pose() needs at least one key, a value for each time, and times in order for
            // its binary search. A cubic spline stores three values for each key, so the count
            // refuses it.
            require(!track.times.empty() && track.times.size() == track.values.size() &&
                        std::ranges::is_sorted(track.times),
                    "an animation's keys are not supported");
        }
    }

    const tinygltf::Model& m_file;
    std::vector<bool> m_visited;
    ModelData m_data;
};

tinygltf::Model parse(const Bytes& bytes, const std::string& path)
{
    tinygltf::TinyGLTF parser;
    tinygltf::Model model;
    std::string error;
    std::string warning;
    // The folder where tinygltf looks for the buffers and pictures that the file refers to.
    const std::string folder = path.substr(0, path.rfind('/'));
    const auto size = static_cast<unsigned>(bytes.size());
    // Binary glTF begins with these four letters; anything else is tried as JSON.
    const bool parsed = asText(bytes).starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), size, folder)
                            : parser.LoadASCIIFromString(&model, &error, &warning, asText(bytes).data(), size, folder);
    require(parsed, "it is not glTF");
    return model;
}

}  // namespace

void ModelData::Track::pose(Joint& target, float time) const
{
    // Counts the keys at or before the time. With keys at 0, 1 and 2, a time of 1.25 has passed 2
    // of them, so it lies between keys 1 and 2 with a share of 0.25. Before the first key or after
    // the last, both ends are the same key and the pose holds still.
    const auto passed = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t from = passed > 0 ? passed - 1 : 0;
    const std::size_t to = std::min(passed, times.size() - 1);
    // Otherwise times[from] <= time < times[to], so the divisor is above zero even when two keys
    // share a time. A stepped track keeps the earlier key until the next is reached.
    const float share = from == to || steps ? 0 : (time - times[from]) / (times[to] - times[from]);

    const auto turn = [this](std::size_t key) {
        return glm::quat(values[key].w, values[key].x, values[key].y, values[key].z);
    };
    if (property == Property::Rotation)
        target.rotation = glm::slerp(turn(from), turn(to), share);
    else
        (property == Property::Scale ? target.scale : target.translation) = glm::mix(values[from], values[to], share);
}

std::optional<ModelData> ModelData::load(const std::string& file)
{
    const auto bytes = Files::instance().readData(file);
    if (!bytes)
        return std::nullopt;

    try {
        // The parsed file is a temporary that lives to the end of this statement, which is as long
        // as the Reader refers to it.
        return Reader(parse(*bytes, Files::instance().fullPath(file))).read();
    } catch (const std::exception& fault) {
        Files::instance().tellRefused(file, "%s is not a valid model: %s", file.c_str(), fault.what());
        return std::nullopt;
    }
}

}  // namespace tavro
