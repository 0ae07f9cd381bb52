#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavro {

class Texture;

/// A linked GLSL ES program. Programs are cached by name and last as long as the process.
///
/// Every source is compiled after a prelude that declares the varyings `v_color` and `v_uv`. A fragment source also
/// has the sampler `u_texture`; a vertex source has `a_position`, `a_color`, `a_uv` and the matrix `u_projection`.
class ShaderProgram final {
public:
    /// Column by column.
    using Matrix = std::array<float, 16>;

    /// For vertices in the target's space, as the renderer's batches have them.
    static const char* const BatchVertexSource;
    /// For vertices that the matrix `u_modelView` has yet to bring there.
    static const char* const ModelViewVertexSource;
    static const char* const GrayFragmentSource;

    /// The program of that name, built now if there is none. Null, with a log line, when it does not compile.
    static ShaderProgram* add(const std::string& name, std::string_view fragmentSource,
                              std::string_view vertexSource = BatchVertexSource);
    static ShaderProgram* find(const std::string& name);

    /// The texture times the vertex colour.
    static ShaderProgram& textured();
    /// The vertex colour alone.
    static ShaderProgram& colored();
    /// The textured colour as its shade of grey. It is cached as "gray".
    static ShaderProgram* gray() { return add("gray", GrayFragmentSource); }

    explicit ShaderProgram(unsigned handle);

    /// Makes it the current program.
    void use(const Matrix& projection) const;

    // Each first draws what the renderer has batched. Uniforms that the program lacks are ignored.

    bool hasUniform(const char* name) const;
    /// A float, or a vector of up to four.
    void setUniform(const char* name, std::initializer_list<float> values);
    void setUniform(const char* name, const Matrix& matrix);
    /// Binds the texture to the second unit, and the named sampler to that.
    void setSecondTexture(const char* name, const Texture& texture);

private:
    int prepareUniform(const char* name) const;

    unsigned m_handle;
    int m_projectionLocation;
};

}  // namespace tavro
