/*
 * Builds named GL programs from a shared prelude and the caller's source, keeps them for reuse and
 * sets their uniforms. They all take the same three attributes in the same slots, so the renderer
 * can draw its vertices with any of them. Setting a uniform or second texture first flushes the
 * renderer, because waiting quads may use the program with its former values.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <map>

namespace tavro {

namespace {

using Programs = std::map<std::string, ShaderProgram>;

// Put before each vertex source, which must therefore not declare these names again. Positions
// come with three numbers, and GL fills in 1 as the fourth.
constexpr std::string_view VertexPrelude = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_uv;
)";

// OpenGL ES 2 has no default float precision in fragment shaders and makes high precision optional
// there, which the macro tells.
constexpr std::string_view FragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
uniform highp sampler2D u_texture;
#else
precision mediump float;
uniform sampler2D u_texture;
#endif
varying vec4 v_color;
varying vec2 v_uv;
)";

void attach(GLuint program, GLenum kind, std::string_view prelude, std::string_view source)
{
    const GLchar* texts[] = {prelude.data(), source.data()};
    // The lengths are passed because a string_view need not end in a zero.
    const GLint lengths[] = {static_cast<GLint>(prelude.size()), static_cast<GLint>(source.size())};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, texts, lengths);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged here; the program then does not link, which is where add gives up.
    if (!compiled) {
        std::array<GLchar, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        logError("A shader does not compile: %s", reason.data());
    }
    glAttachShader(program, shader);
    // GL keeps the shader for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

const char* const ShaderProgram::BatchVertexSource = R"(
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_uv = a_uv;
})";

// The caller must set u_modelView, which takes the vertices to the target's space before the
// projection.
const char* const ShaderProgram::ModelViewVertexSource = R"(
uniform mat4 u_modelView;
void main() {
    gl_Position = u_projection * u_modelView * a_position;
    v_color = a_color;
    v_uv = a_uv;
})";

// The weights add up to one, so white stays white, while pure red becomes a grey of 0.299.
const char* const ShaderProgram::GrayFragmentSource = R"(
void main() {
    vec4 color = v_color * texture2D(u_texture, v_uv);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

ShaderProgram* ShaderProgram::add(const std::string& name, std::string_view fragmentSource,
                                  std::string_view vertexSource)
{
    // A known name gives the program it already has, and the new sources are ignored.
    if (ShaderProgram* cached = find(name))
        return cached;

    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VertexPrelude, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, FragmentPrelude, fragmentSource);
    // Slots take effect only when the program is linked, so they are bound before that. They must
    // match those that the renderer's prepareDraw fills.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_uv");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logError("The shader program \"%s\" does not link", name.c_str());
        glDeleteProgram(program);
        return nullptr;
    }
    // A map never moves its entries, so the pointer stays good as others are added. A program that
    // failed is not kept, and the next call builds it again.
    return &immortal<Programs>().try_emplace(name, program).first->second;
}

ShaderProgram* ShaderProgram::find(const std::string& name)
{
    const auto found = immortal<Programs>().find(name);
    return found == immortal<Programs>().end() ? nullptr : &found->second;
}

ShaderProgram& ShaderProgram::textured()
{
    // The static spares a search by name on each draw.
    static auto& program = *add("textured", "void main() { gl_FragColor = v_color * texture2D(u_texture, v_uv); }");
    return program;
}

ShaderProgram& ShaderProgram::colored()
{
    static auto& program = *add("colored", "void main() { gl_FragColor = v_color; }");
    return program;
}

ShaderProgram::ShaderProgram(unsigned handle)
    : m_handle(handle), m_projectionLocation(glGetUniformLocation(handle, "u_projection"))
{
}

void ShaderProgram::use(const Matrix& projection) const
{
    glUseProgram(m_handle);
    // Uniforms belong to the program, which may still hold the projection of another target.
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, projection.data());
}

// Also false for a uniform that is declared but that the shader compiler dropped as unused.
bool ShaderProgram::hasUniform(const char* name) const
{
    return glGetUniformLocation(m_handle, name) >= 0;
}

void ShaderProgram::setUniform(const char* name, std::initializer_list<float> values)
{
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // The number of values picks the setter: three values take index 2, glUniform3fv. None, or
    // more than four, makes at() throw.
    setters.at(values.size() - 1)(prepareUniform(name), 1, values.begin());
}

void ShaderProgram::setUniform(const char* name, const Matrix& matrix)
{
    glUniformMatrix4fv(prepareUniform(name), 1, GL_FALSE, matrix.data());
}

void ShaderProgram::setSecondTexture(const char* name, const Texture& texture)
{
    glUniform1i(prepareUniform(name), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture.getHandle());
    // The renderer binds its textures without choosing a unit, so unit 0 must be active again.
    glActiveTexture(GL_TEXTURE0);
}

int ShaderProgram::prepareUniform(const char* name) const
{
    // The order matters: flush may make another program current, and glUniform calls write to the
    // current one.
    Renderer::instance().flush();
    glUseProgram(m_handle);
    return glGetUniformLocation(m_handle, name);
}

}  // namespace tavro
