/*
 * Turns a draw call into OpenGL state and submits its mesh, pass by pass. Draw binds the target,
 * writes the built-in values and runs DrawPass for each chosen pass; that looks up uniforms and
 * render state alike through Layers, a stack of property sources in which the strongest wins.
 * Blits are draws too, of a unit quad with overriding properties. One shared DrawingState holds
 * the built-ins, the blit properties, the copy material and the counters, so each draw overwrites
 * the built-ins of the one before.
 */
#include "graphics/graphics.h"

#include <GLES3/gl3.h>

#include <bit>
#include <bitset>

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "graphics/render_state.h"
#include "host/surface.h"

namespace vorn {
namespace {

// In the order of the enumerations of render_state.h.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
// Choice picks entries by number, so their order matters. The first and the last both pass always.
constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr GLenum kCulledFaces[] = {GL_NONE, GL_FRONT, GL_BACK};

const PropertyId kModel("_Model"), kView("_View"), kProjection("_Projection");
const PropertyId kMainTextureArea("_MainTex_ST");
const PropertyId kModelViewProjection("_ModelViewProjection"), kTargetSize("_TargetSize"), kTime("_Time");

struct DrawingState {
    // The built-ins are rewritten by each Draw that gets as far as drawing. The blit properties
    // are filled only while BlitArea runs.
    ShaderProperties builtIn, blit;
    Ref<Material> copy;
    // The elements of an array uniform on their way up.
    std::vector<float> numbers;
    // Counts submitted passes and not calls to Draw: a call that draws three passes adds 3.
    std::int64_t drawCount = 0, failedBlits = 0;
};

// The sources of one pass's values, the strongest first.
class Layers {
public:
    // The built-ins lead, so no material can replace the matrices. A pass's fixed values beat the
    // call's overrides, which beat the material; the shader's defaults come last. The pass must be
    // a valid index, which Draw has checked. Only pointers are kept, so this must not outlive the
    // call it was built from.
    Layers(const ShaderSource& source, int pass, const DrawCall& call)
        : m_layers{&Global<DrawingState>().builtIn,
                   &source.passes[pass].fixed,
                   call.overrides,
                   call.material,
                   call.lights,
                   &Shader::Globals(),
                   &source.defaults} {}

    // A layer that holds the property as another type is passed over, and the search goes on below
    // it. Layers may be null, as a call need not have overrides or lights.
    template <class T>
    const T* Find(PropertyId id) const {
        for (const ShaderProperties* layer : m_layers) {
            if (const T* value = layer ? std::get_if<T>(layer->Find(id)) : nullptr) return value;
        }
        return nullptr;
    }

    template <class T>
    T Get(PropertyId id, T fallback = T()) const {
        const T* value = Find<T>(id);
        return value ? *value : fallback;
    }

    // Numbers are looked up as vectors and read from x. The fallback may be an enumerator, a bool
    // or an int.
    int Integer(PropertyId id, auto fallback) const {
        return ToInt(Get(id, Vector4{static_cast<float>(fallback)}).x);
    }

    // Clamps the number to the table, so a bad property cannot index outside it: of the 11 blend
    // factors, 20 selects the last and -1 the first.
    GLenum Choice(PropertyId id, std::span<const GLenum> choices, auto fallback) const {
        return choices[Clamp(Integer(id, fallback), 0, static_cast<int>(choices.size()) - 1)];
    }

    // A texture that is missing or destroyed gives way to the next layer's, and in the end to white.
    Texture& TextureOf(PropertyId id) const {
        for (const ShaderProperties* layer : m_layers) {
            const auto* texture = layer ? std::get_if<Ref<Texture>>(layer->Find(id)) : nullptr;
            if (texture && *texture) return **texture;
        }
        return Texture2D::White();
    }

    // Bit n stands for the keyword at index n, and one layer that enables it is enough. With the
    // first and third of three enabled the mask is 0b101, or 5. There is room for 64 keywords.
    std::uint64_t MaskOf(std::span<const PropertyId> keywords) const {
        std::uint64_t mask = 0;
        for (std::size_t bit = 0; bit < keywords.size(); ++bit) {
            for (const ShaderProperties* layer : m_layers) {
                if (layer && layer->IsKeywordEnabled(keywords[bit])) mask |= std::uint64_t{1} << bit;
            }
        }
        return mask;
    }

private:
    std::array<const ShaderProperties*, 7> m_layers;
};

void SetBuiltIns(const RenderView& view, const Matrix4x4& model) {
    ShaderProperties& builtIn = Global<DrawingState>().builtIn;
    builtIn.SetMatrix(kModel, model);
    builtIn.SetMatrix(kView, view.worldToView);
    builtIn.SetMatrix(kProjection, view.projection);
    // Multiplied once here rather than for each vertex. The model matrix applies first, then the
    // view, then the projection.
    builtIn.SetMatrix(kModelViewProjection, view.projection * view.worldToView * model);
    builtIn.SetVector(kTargetSize, {view.viewport.width, view.viewport.height});
    builtIn.SetFloat(kTime, Time::Now());
}

// A uniform tied to a texture gets its texel size in place of a property: 256 by 128 gives 1/256,
// 1/128, 256 and 128. The size is that of the texture actually found, which may be the white one.
Vector4 VectorOf(const ShaderProgram::Uniform& uniform, const Layers& layers) {
    if (!uniform.texelsOf) return layers.Get(uniform.id, uniform.fallback);
    const Vector2 size = layers.TextureOf(*uniform.texelsOf).Size();
    return {1 / size.x, 1 / size.y, size.x, size.y};
}

// OpenGL lets a bool uniform be set from a float, where anything but 0 is true. Types that are not
// listed keep their value.
void SetNumbers(int location, GLenum type, Vector4 value) {
    switch (type) {
        case GL_BOOL:
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_INT: return glUniform1i(location, ToInt(value.x));
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

// Returns 0 for types that SetArray does not handle, and it then leaves the uniform alone.
int ComponentsOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        default: return 0;
    }
}

// The whole array goes up at once, so elements that nothing sets are zero rather than last draw's.
void SetArray(const ShaderProgram::Uniform& uniform, const Layers& layers) {
    const int components = ComponentsOf(uniform.type);
    if (components == 0) return;
    std::vector<float>& numbers = Global<DrawingState>().numbers;
    // Reuses the vector's memory and sets each number to zero. Four elements of two components
    // take 8 numbers.
    numbers.assign(static_cast<std::size_t>(uniform.count * components), 0.0f);
    if (components == 1) {
        if (const auto* values = layers.Find<std::vector<float>>(uniform.id)) {
            // Surplus values are cut off, and missing ones stay zero.
            std::copy_n(values->begin(), std::min(values->size(), numbers.size()), numbers.begin());
        }
    } else if (const auto* values = layers.Find<std::vector<Vector4>>(uniform.id)) {
        const std::size_t count = std::min(values->size(), static_cast<std::size_t>(uniform.count));
        for (std::size_t element = 0; element < count; ++element) {
            const Vector4& value = (*values)[element];
            const float all[] = {value.x, value.y, value.z, value.w};
            // Elements are packed without padding, as glUniform3fv and its siblings expect: with
            // three components, element 2 starts at number 6.
            std::copy_n(all, components, numbers.begin() + static_cast<std::ptrdiff_t>(element * components));
        }
    }
    switch (components) {
        case 1: return glUniform1fv(uniform.location, uniform.count, numbers.data());
        case 2: return glUniform2fv(uniform.location, uniform.count, numbers.data());
        case 3: return glUniform3fv(uniform.location, uniform.count, numbers.data());
        default: return glUniform4fv(uniform.location, uniform.count, numbers.data());
    }
}

// The program must already be in use, because the glUniform calls act on the current one. Samplers
// take texture units in the order they are met, from 0 up.
void SetUniforms(const ShaderProgram& program, const Layers& layers) {
    int unit = 0;
    for (const ShaderProgram::Uniform& uniform : program.Uniforms()) {
        if (uniform.count > 1) {
            SetArray(uniform, layers);
        } else if (uniform.type == GL_SAMPLER_2D) {
            // Has to come before the bind, which attaches the texture to whichever unit is active.
            glActiveTexture(GL_TEXTURE0 + unit);
            layers.TextureOf(uniform.id).Bind();
            glUniform1i(uniform.location, unit++);
        } else if (uniform.type == GL_FLOAT_MAT4) {
            // Copies the matrix as it lies in memory and uploads it untransposed, so its layout
            // must be 16 floats, column by column. Where no layer has the matrix, a default one
            // goes up.
            const auto numbers = std::bit_cast<std::array<float, 16>>(layers.Get<Matrix4x4>(uniform.id));
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, numbers.data());
        } else {
            SetNumbers(uniform.location, uniform.type, VectorOf(uniform, layers));
        }
    }
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// With source alpha blending, alpha 0.5 over an opaque 1 gives 0.5 + 1 * 0.5 = 1. Multiplying it
// by itself would give 0.25 + 0.5 = 0.75 and leave a hole in the target's alpha.
void SetBlending(const Layers& layers) {
    const GLenum source = layers.Choice(RenderState::kSourceBlend, kBlendFactors, BlendFactor::One);
    const GLenum destination =
        layers.Choice(RenderState::kDestinationBlend, kBlendFactors, BlendFactor::Zero);
    // One and Zero just write the source, so blending can be off.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha is not multiplied by itself, so what is opaque stays so under something translucent.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);

    // The lowest bit is red and the fourth is alpha: a mask of 7 writes colour and leaves alpha as
    // it is.
    const std::bitset<4> channels = layers.Integer(RenderState::kColorMask, 0xF);
    glColorMask(channels[0], channels[1], channels[2], channels[3]);
}

void SetDepthAndStencil(const Layers& layers) {
    // Stays on even for passes that ignore depth, which use a comparison that always passes.
    // OpenGL writes no depth while the test is disabled.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(layers.Choice(RenderState::kDepthTest, kComparisons, Compare::LessEqual));
    glDepthMask(layers.Integer(RenderState::kDepthWrite, true) != 0);

    const GLenum comparison = layers.Choice(RenderState::kStencilCompare, kComparisons, Compare::Always);
    const GLenum operation =
        layers.Choice(RenderState::kStencilOperation, kStencilOperations, StencilOperation::Keep);
    // A comparison that always passes together with Keep changes nothing, so the test is switched
    // off for that pair alone.
    Switch(GL_STENCIL_TEST, comparison != GL_ALWAYS || operation != GL_KEEP);
    glStencilFunc(comparison, layers.Integer(RenderState::kStencil, 0),
                  layers.Integer(RenderState::kStencilReadMask, 0xFF));
    // The operation applies only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glStencilMask(layers.Integer(RenderState::kStencilWriteMask, 0xFF));
}

// The winding is set where nothing is culled too, since a shader may ask which side of a face it sees.
void SetCulling(const Layers& layers, const Matrix4x4& model) {
    // The sign of this triple product tells whether the model flips handedness. A scale of -1, 1,
    // 1 gives -1, so the winding of its triangles is reversed on screen and the front face changes
    // with it. Without the switch, a mirrored mesh would show its inside.
    const bool mirrored = Dot(Cross(model.MultiplyVector(kRight), model.MultiplyVector(kUp)),
                              model.MultiplyVector(kForward)) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    const GLenum culled = layers.Choice(RenderState::kCull, kCulledFaces, CullMode::Back);
    Switch(GL_CULL_FACE, culled != GL_NONE);
    // GL_NONE is no valid argument here.
    if (culled != GL_NONE) glCullFace(culled);
}

// The keywords found in the layers choose the program's variant. Returns false, with nothing
// submitted or counted, when there is no program. The program goes into use before the uniforms
// are set, and all state is set anew for each pass, so none leaks in from the last draw.
bool DrawPass(Shader& shader, int pass, const DrawCall& call) {
    const Layers layers(shader.Source(), pass, call);
    const ShaderProgram* program = shader.Program(pass, layers.MaskOf(shader.Source().keywords));
    if (!program) return false;
    program->Use();
    SetUniforms(*program, layers);
    SetBlending(layers);
    SetDepthAndStencil(layers);
    SetCulling(layers, call.model);
    call.mesh->Submit(call.indices);
    ++Global<DrawingState>().drawCount;
    return true;
}

const Material& CopyMaterial() {
    Ref<Material>& copy = Global<DrawingState>().copy;
    // Made on first use, and again if the material or its shader has gone since.
    if (!copy || !copy->GetShader()) copy = New<Material>(Shader::Require("Hidden/Copy"));
    return *copy;
}

// Compares in whole pixels, since the source area is given in fractions. The left half of a 512 by
// 256 texture is 256 by 256, and matches only a destination area of that size.
bool IsOneSize(const Texture& source, Rect from, Rect to) {
    const Vector2 size = source.Size();
    const PixelArea read = PixelArea::Nearest({0, 0, from.width * size.x, from.height * size.y});
    const PixelArea written = PixelArea::Nearest(to);
    return read.width == written.width && read.height == written.height;
}

}  // namespace

// Maps 0 to size onto -1 to 1: with a width of 1920, x = 0 lands at -1, 960 at 0 and 1920 at 1.
// The z scale of 0 puts everything at one depth, so what is drawn later is not hidden by z.
RenderView RenderView::Flat(RenderTexture& target, Vector2 size) {
    return {&target,
            Rect::Between({}, target.Size()),
            {},
            Matrix4x4::TRS({-1, -1, 0}, {}, {2 / size.x, 2 / size.y, 0})};
}

// The result is false when a chosen pass had no program. A material without a shader counts as
// drawn, since there is nothing to draw.
bool Graphics::Draw(const RenderView& view, const DrawCall& call) {
    Shader* shader = call.shader ? call.shader : call.material->GetShader().Get();
    if (!shader) return true;
    const bool all = call.pass == DrawCall::kAllPasses;
    if (!all && (call.pass < 0 || call.pass >= shader->PassCount())) {
        throw Error("the shader \"{}\" has no pass {}", shader->Name(), call.pass);
    }

    const auto measured = ProfilerMarker::Measure(call.marker);
    view.target->BindAsTarget();
    const PixelArea area = PixelArea::Nearest(view.viewport);
    glViewport(area.x, area.y, area.width, area.height);
    // Must precede the passes, which read these values through their layers.
    SetBuiltIns(view, call.model);
    bool drawn = true;
    for (int pass = 0; pass < shader->PassCount(); ++pass) {
        // Drawing all passes means those that draw in colour; any other pass is reached only by
        // its index.
        const bool chosen = all ? shader->Source().DrawsInColour(pass) : pass == call.pass;
        // DrawPass stands left of the &&, so one failed pass does not keep the later ones from
        // being drawn.
        if (chosen) drawn = DrawPass(*shader, pass, call) && drawn;
    }
    return drawn;
}

void Graphics::Clear(const RenderView& view, std::optional<Color> color) {
    view.target->Clear(PixelArea::Nearest(view.viewport), color);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                    const Ref<Material>& material, int pass) {
    RenderTexture& target = destination ? *destination : RenderTexture::OfScreen();
    BlitArea(source, {0, 0, 1, 1}, target, Rect::Between({}, target.Size()), material, pass);
    // Leaves the destination active for what follows, with null for the screen.
    RenderTexture::SetActive(destination);
}

// The source area is in fractions of the texture, and the destination area in pixels of the
// target.
void Graphics::BlitArea(const Ref<Texture>& source, Rect from, RenderTexture& destination, Rect to,
                        const Ref<Material>& material, int pass) {
    // OpenGL leaves the result undefined when a texture is read while it is drawn to.
    if (source == &destination) throw Error("a texture cannot be blitted onto itself");

    ShaderProperties& overrides = Global<DrawingState>().blit;
    // Runs on an exception too. The properties are shared, so otherwise they would hold on to the
    // source and carry its area into the next blit.
    const ScopeExit letGo([&] { overrides.Clear(); });
    overrides.SetTexture(kMainTexture, source);
    // Width and height go first as the scale, then the offset. For the whole texture nothing is
    // set, and an area set by the material or a weaker layer still applies.
    if (from != Rect{0, 0, 1, 1})
        overrides.SetVector(kMainTextureArea, {from.width, from.height, from.x, from.y});
    // These beat the material's settings, but not what the pass itself fixes.
    overrides.SetInt(RenderState::kDepthTest, Compare::Always);
    overrides.SetInt(RenderState::kDepthWrite, false);
    overrides.SetInt(RenderState::kCull, CullMode::Off);
    RenderView view = RenderView::Flat(destination, {1, 1});
    view.viewport = to;
    DrawCall call{.mesh = &Mesh::UnitQuad(),
                  .material = material ? material.Get() : &CopyMaterial(),
                  .pass = pass,
                  .overrides = &overrides};
    // Without a given material the copy material has already been tried, so a second attempt would
    // fail the same way.
    if (Draw(view, call) || !material) return;
    ++Global<DrawingState>().failedBlits;
    // What does not compile has been named in the log. Where the blit keeps the size, the picture goes
    // through unchanged. One that changes it is a step of a chain, whose end is no picture of the source, so
    // the destination keeps what it shows.
    if (!source || !IsOneSize(*source, from, to)) return;
    // The overrides are still filled here, so the second draw has the same source and area.
    call.material = &CopyMaterial();
    call.pass = DrawCall::kAllPasses;
    Draw(view, call);
}

// Asking opens a surface when none is open yet; a failure to do so is the answer no.
bool Graphics::HasDevice() {
    try {
        Surface::Current();
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Adds up the assets on each call, so the cost grows with their number.
std::int64_t Graphics::DriverMemory() {
    std::int64_t bytes = 0;
    for (const Type* type : {&TypeOf<Texture>(), &TypeOf<Mesh>()}) {
        for (const Ref<Asset>& asset : Asset::FindAll(*type)) bytes += asset->MemorySize();
    }
    return bytes;
}

std::int64_t Graphics::DrawCount() {
    return Global<DrawingState>().drawCount;
}

std::int64_t Graphics::FailedBlitCount() {
    return Global<DrawingState>().failedBlits;
}

// Scripts may leave out the material and the pass, and then get the plain copy. The draw count
// reaches them as a double.
void Graphics::Describe(Class<Graphics>& type) {
    type.Function("Blit", &Blit, Names("source", "destination", "material", "pass: -1 every pass"),
                  Defaults(nullptr, DrawCall::kAllPasses))
        .Variable("hasDevice", &HasDevice)
        .Variable("drawCount", [] { return static_cast<double>(DrawCount()); });
}

const Described<Graphics> kGraphics("Engine.Graphics");

}  // namespace vorn
