/*
 * Reproduces a fixed-function pipeline in GLSL: one vertex shader does transform, lighting and
 * fog, and one fragment shader runs up to four texture stages. Create builds a general program
 * that reads the stage states as uniforms. For a draw, Upload packs those states into a key,
 * ProgramFor finds or builds a program with them as constants, and Upload then sends the remaining
 * device state as uniforms. The programs share one vertex source, one uniform table and one log
 * buffer. A GL context must be current throughout, and Create must succeed before Upload.
 * BuildProgram and the clip conversion also serve the effects' programs.
 */
#include "platform/glfixedfunction.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "render/devicetexture.h"
#include "render/renderdevice.h"

namespace
{
// Pretransformed vertices arrive in pixels with the reciprocal of w. The shader multiplies by w
// again so that GL's own division restores the position and interpolation stays
// perspective-correct; they leave before lighting and fog, with a fog factor of 1. For other
// vertices lighting runs in camera space, with light type 3 directional, 2 a spot and the rest
// points. PIXEL_SHIFT is 0.4921875 pixel; as clip space is two units wide, ToDeviceClip adds
// 0.984375 * w / width. Its depth line takes z = 0 to -w and z = w to w, the range GL clips
// against.
const char* const VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec4 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Specular;
layout(location = 4) in vec4 a_TexCoord0;
layout(location = 5) in vec4 a_TexCoord1;
layout(location = 6) in vec4 a_TexCoord2;
layout(location = 7) in vec4 a_TexCoord3;

uniform mat4 u_World;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform bool u_Pretransformed;
uniform vec4 u_Viewport;        // x, y, width, height in pixels from the top left
uniform bool u_Lighting;
uniform bool u_HasNormal;
uniform bool u_HasDiffuse;
uniform bool u_HasSpecular;
uniform bool u_SpecularEnable;
uniform vec4 u_Ambient;
uniform vec4 u_MaterialDiffuse;
uniform vec4 u_MaterialAmbient;
uniform vec4 u_MaterialSpecular;
uniform vec4 u_MaterialEmissive;
uniform float u_MaterialPower;
uniform int u_LightCount;
uniform int u_LightType[8];
uniform vec4 u_LightDiffuse[8];
uniform vec4 u_LightSpecular[8];
uniform vec4 u_LightAmbient[8];
uniform vec3 u_LightPosition[8];
uniform vec3 u_LightDirection[8];
uniform vec4 u_LightAttenuation[8];   // a0, a1, a2, range
uniform vec3 u_LightSpot[8];          // cos(theta / 2), cos(phi / 2), falloff
uniform bool u_FogEnable;
uniform int u_FogMode;
uniform bool u_RangeFog;
uniform vec3 u_FogParameters;         // start, end, density
uniform bool u_PointScaleEnable;
uniform vec2 u_PointSize;             // size, minimum
uniform vec3 u_PointScale;            // A, B, C

out vec4 v_Diffuse;
out vec4 v_Specular;
out vec4 v_TexCoord[4];
out vec4 v_CameraPosition;
out float v_Fog;

// Whole pixels are pixel centres: the geometry moves half a pixel right and down, a hair
// less, so that an edge through pixel centres keeps the pixels on its top and left side and
// leaves those on its bottom and right, as the screens' rasteriser does.
const float PIXEL_SHIFT = 0.5 - 1.0 / 128.0;

vec4 ToDeviceClip(vec4 clip)
{
    // Depth 0..w becomes -w..w.
    float shift = 2.0 * PIXEL_SHIFT;
    return vec4(clip.x + shift * clip.w / u_Viewport.z, clip.y - shift * clip.w / u_Viewport.w, 2.0 * clip.z - clip.w,
                clip.w);
}

void main()
{
    v_TexCoord[0] = a_TexCoord0;
    v_TexCoord[1] = a_TexCoord1;
    v_TexCoord[2] = a_TexCoord2;
    v_TexCoord[3] = a_TexCoord3;
    vec4 diffuse = u_HasDiffuse ? a_Color : vec4(1.0);
    vec4 specular = u_HasSpecular ? a_Specular : vec4(0.0);
    v_CameraPosition = vec4(0.0, 0.0, 0.0, 1.0);
    gl_PointSize = max(u_PointSize.x, u_PointSize.y);
    if (u_Pretransformed)
    {
        float w = a_Position.w > 0.0 ? 1.0 / a_Position.w : 1.0;
        vec2 ndc = vec2((a_Position.x + PIXEL_SHIFT - u_Viewport.x) / u_Viewport.z * 2.0 - 1.0,
                        1.0 - (a_Position.y + PIXEL_SHIFT - u_Viewport.y) / u_Viewport.w * 2.0);
        gl_Position = vec4(ndc * w, (2.0 * a_Position.z - 1.0) * w, w);
        v_Diffuse = diffuse;
        v_Specular = specular;
        v_Fog = 1.0;
        return;
    }
    vec4 world = u_World * vec4(a_Position.xyz, 1.0);
    vec4 view = u_View * world;
    gl_Position = ToDeviceClip(u_Projection * view);
    v_CameraPosition = vec4(view.xyz, 1.0);
    if (u_PointScaleEnable)
    {
        // The size in pixels of the viewport's height, falling off with the eye distance.
        float distance = length(view.xyz);
        float divisor = u_PointScale.x + u_PointScale.y * distance + u_PointScale.z * distance * distance;
        float size = divisor > 0.0 ? u_PointSize.x * u_Viewport.w * sqrt(1.0 / divisor) : u_PointSize.x;
        gl_PointSize = max(size, u_PointSize.y);
    }
    if (u_Lighting)
    {
        vec3 normal = u_HasNormal ? normalize(mat3(u_View) * mat3(u_World) * a_Normal) : vec3(0.0);
        vec4 materialDiffuse = u_HasDiffuse ? a_Color : u_MaterialDiffuse;
        vec4 materialSpecular = u_HasSpecular ? a_Specular : u_MaterialSpecular;
        vec3 lit = u_MaterialEmissive.rgb + u_MaterialAmbient.rgb * u_Ambient.rgb;
        vec3 shine = vec3(0.0);
        for (int i = 0; i < u_LightCount; ++i)
        {
            vec3 toLight;
            float attenuation = 1.0;
            if (u_LightType[i] == 3)
                toLight = normalize(-(mat3(u_View) * u_LightDirection[i]));
            else
            {
                vec3 position = (u_View * vec4(u_LightPosition[i], 1.0)).xyz;
                vec3 offset = position - view.xyz;
                float distance = length(offset);
                if (u_LightAttenuation[i].w > 0.0 && distance > u_LightAttenuation[i].w)
                    continue;
                toLight = distance > 0.0 ? offset / distance : vec3(0.0, 0.0, -1.0);
                float divisor = u_LightAttenuation[i].x + u_LightAttenuation[i].y * distance
                              + u_LightAttenuation[i].z * distance * distance;
                attenuation = divisor > 0.0 ? 1.0 / divisor : 1.0;
                if (u_LightType[i] == 2)
                {
                    float rho = dot(normalize(-(mat3(u_View) * u_LightDirection[i])), toLight);
                    float inner = u_LightSpot[i].x;
                    float outer = u_LightSpot[i].y;
                    if (rho <= outer)
                        attenuation = 0.0;
                    else if (rho < inner)
                        attenuation *= pow(clamp((rho - outer) / max(inner - outer, 1e-6), 0.0, 1.0), u_LightSpot[i].z);
                }
            }
            float lambert = max(dot(normal, toLight), 0.0);
            lit += attenuation * (u_LightAmbient[i].rgb * u_MaterialAmbient.rgb
                                  + lambert * u_LightDiffuse[i].rgb * materialDiffuse.rgb);
            if (u_SpecularEnable && lambert > 0.0)
            {
                vec3 halfway = normalize(toLight + normalize(-view.xyz));
                shine += attenuation * pow(max(dot(normal, halfway), 0.0), u_MaterialPower)
                       * u_LightSpecular[i].rgb * materialSpecular.rgb;
            }
        }
        diffuse = vec4(clamp(lit, 0.0, 1.0), materialDiffuse.a);
        specular = vec4(clamp(shine, 0.0, 1.0), 0.0);
    }
    v_Diffuse = diffuse;
    v_Specular = u_SpecularEnable ? specular : vec4(0.0);
    v_Fog = 1.0;
    if (u_FogEnable && u_FogMode != 0)
    {
        float distance = u_RangeFog ? length(view.xyz) : abs(view.z);
        if (u_FogMode == 3)
            v_Fog = (u_FogParameters.y - distance) / (u_FogParameters.y - u_FogParameters.x);
        else if (u_FogMode == 1)
            v_Fog = exp(-distance * u_FogParameters.z);
        else
            v_Fog = exp(-(distance * u_FogParameters.z) * (distance * u_FogParameters.z));
        v_Fog = clamp(v_Fog, 0.0, 1.0);
    }
}
)";

// The version directive must be the first thing in the source, so this piece leads in both kinds
// of program. The inputs have to match the vertex shader's outputs by name and type. Each stage
// has a sampler of either kind because a GLSL sampler's type is fixed, and the stage's texture
// kind selects between them.
const char* const FRAGMENT_HEADER = R"(#version 330 core
in vec4 v_Diffuse;
in vec4 v_Specular;
in vec4 v_TexCoord[4];
in vec4 v_CameraPosition;
in float v_Fog;
out vec4 o_Color;

uniform sampler2D u_Texture2D[4];
uniform sampler3D u_Texture3D[4];
)";

// The stage states: uniforms in the general program, constants in a program made for one
// set of them (where the compiler drops every branch the states do not take).
const char* const FRAGMENT_STATES = R"(
uniform int u_TextureKind[4];      // 0 none, 1 2D, 2 volume
uniform ivec4 u_ColorOp;
uniform ivec4 u_ColorArg1;
uniform ivec4 u_ColorArg2;
uniform ivec4 u_AlphaOp;
uniform ivec4 u_AlphaArg1;
uniform ivec4 u_AlphaArg2;
uniform ivec4 u_TexCoordIndex;     // the set, or'ed with 0x20000 for camera-space positions
uniform ivec4 u_TexCoordSize;      // floats of each coordinate set in the vertices, 0 for none
uniform ivec4 u_TextureTransform;  // coordinates passed on, or'ed with 256 for projected
uniform bool u_SpecularEnable;
uniform bool u_AlphaTest;
uniform int u_AlphaFunc;
uniform bool u_FogEnable;
uniform bool u_PointSprite;
)";

// Uses the state names without declaring them, so either the uniforms or the generated constants
// must come before it. Each stage feeds its clamped result to the next through "current", which
// starts as the diffuse colour; colour op 1 ends the chain, while alpha op 1 only keeps the alpha.
// An argument holds its source in the low four bits, 16 inverts it and 32 spreads its alpha: 18 is
// one minus the texel. Sample spells out the stages because GLSL 3.30 indexes sampler arrays by
// constant expressions only. Specular is added before the alpha test, and fog comes last.
const char* const FRAGMENT_BODY = R"(
uniform mat4 u_TextureMatrix[4];
uniform vec4 u_TextureFactor;
uniform float u_AlphaRef;
uniform vec4 u_FogColor;

vec4 Coordinates(int stage)
{
    int index = u_TexCoordIndex[stage];
    int flags = u_TextureTransform[stage];
    int count = flags & 255;
    if ((index & 0x20000) == 0 && count == 0)
        return v_TexCoord[index & 3];
    vec4 coordinates = v_CameraPosition;
    if ((index & 0x20000) == 0)
    {
        // Into the transform a set's first missing component goes as 1, the others as 0.
        coordinates = v_TexCoord[index & 3];
        int size = u_TexCoordSize[index & 3];
        if (size == 1) coordinates = vec4(coordinates.x, 1.0, 0.0, 0.0);
        else if (size == 2) coordinates = vec4(coordinates.xy, 1.0, 0.0);
        else if (size == 3) coordinates = vec4(coordinates.xyz, 1.0);
    }
    if (count == 0)
        return coordinates;
    coordinates = u_TextureMatrix[stage] * coordinates;
    if ((flags & 256) != 0)
    {
        float divisor = count >= 4 ? coordinates.w : count == 3 ? coordinates.z : count == 2 ? coordinates.y : 1.0;
        if (divisor != 0.0)
            coordinates /= divisor;
    }
    return coordinates;
}

vec4 Sample(int stage)
{
    // A point sprite spreads the whole texture over its square, top left first.
    vec4 coordinates = u_PointSprite ? vec4(gl_PointCoord, 0.0, 1.0) : Coordinates(stage);
    // Without a texture the stage reads opaque white.
    if (u_TextureKind[stage] == 1)
    {
        if (stage == 0) return texture(u_Texture2D[0], coordinates.xy);
        if (stage == 1) return texture(u_Texture2D[1], coordinates.xy);
        if (stage == 2) return texture(u_Texture2D[2], coordinates.xy);
        return texture(u_Texture2D[3], coordinates.xy);
    }
    if (u_TextureKind[stage] == 2)
    {
        if (stage == 0) return texture(u_Texture3D[0], coordinates.xyz);
        if (stage == 1) return texture(u_Texture3D[1], coordinates.xyz);
        if (stage == 2) return texture(u_Texture3D[2], coordinates.xyz);
        return texture(u_Texture3D[3], coordinates.xyz);
    }
    return vec4(1.0);
}

vec4 Argument(int argument, vec4 current, vec4 texel)
{
    vec4 value;
    int source = argument & 15;
    if (source == 0) value = v_Diffuse;
    else if (source == 1) value = current;
    else if (source == 2) value = texel;
    else if (source == 3) value = u_TextureFactor;
    else value = v_Specular;
    if ((argument & 16) != 0) value = vec4(1.0) - value;
    if ((argument & 32) != 0) value = vec4(value.a);
    return value;
}

vec4 Combine(int op, vec4 a, vec4 b, vec4 current, vec4 texel)
{
    if (op == 2) return a;
    if (op == 3) return b;
    if (op == 4) return a * b;
    if (op == 5) return a * b * 2.0;
    if (op == 6) return a * b * 4.0;
    if (op == 7) return a + b;
    if (op == 8) return a + b - 0.5;
    if (op == 9) return a - b;
    if (op == 10) return mix(b, a, v_Diffuse.a);
    if (op == 11) return mix(b, a, texel.a);
    if (op == 12) return mix(b, a, u_TextureFactor.a);
    if (op == 13) return mix(b, a, current.a);
    if (op == 14) return vec4(clamp(4.0 * dot(a.rgb - 0.5, b.rgb - 0.5), 0.0, 1.0));
    return current;
}

bool PassesAlpha(float alpha)
{
    float reference = u_AlphaRef;
    // Alpha compared in the device's 0..255 steps.
    float value = floor(alpha * 255.0 + 0.5);
    if (u_AlphaFunc == 1) return false;
    if (u_AlphaFunc == 2) return value < reference;
    if (u_AlphaFunc == 3) return value == reference;
    if (u_AlphaFunc == 4) return value <= reference;
    if (u_AlphaFunc == 5) return value > reference;
    if (u_AlphaFunc == 6) return value != reference;
    if (u_AlphaFunc == 7) return value >= reference;
    return true;
}

void main()
{
    vec4 current = v_Diffuse;
    for (int stage = 0; stage < 4; ++stage)
    {
        if (u_ColorOp[stage] == 1)
            break;
        vec4 texel = Sample(stage);
        vec4 color = Combine(u_ColorOp[stage], Argument(u_ColorArg1[stage], current, texel),
                             Argument(u_ColorArg2[stage], current, texel), current, texel);
        float alpha = current.a;
        if (u_AlphaOp[stage] != 1)
            alpha = Combine(u_AlphaOp[stage], Argument(u_AlphaArg1[stage], current, texel),
                            Argument(u_AlphaArg2[stage], current, texel), current, texel).a;
        current = clamp(vec4(color.rgb, alpha), 0.0, 1.0);
    }
    if (u_SpecularEnable)
        current.rgb = clamp(current.rgb + v_Specular.rgb, 0.0, 1.0);
    if (u_AlphaTest && !PassesAlpha(current.a))
        discard;
    if (u_FogEnable)
        current.rgb = mix(u_FogColor.rgb, current.rgb, v_Fog);
    o_Color = current;
}
)";

// The same shift as the fixed-function drawing's, so that an effect's pass over what that
// drawing drew meets its depths exactly.
const char* const CLIP_CONVERSION = R"(
uniform vec4 u_Viewport;
const float PIXEL_SHIFT = 0.5 - 1.0 / 128.0;
void main()
{
    qev_effect_main();
    float shift = 2.0 * PIXEL_SHIFT;
    gl_Position = vec4(gl_Position.x + shift * gl_Position.w / u_Viewport.z,
                       gl_Position.y - shift * gl_Position.w / u_Viewport.w, 2.0 * gl_Position.z - gl_Position.w,
                       gl_Position.w);
}
)";

// The uniform names in the order of the location table.
const char* const UNIFORMS[] = {
    "u_World", "u_View", "u_Projection", "u_Pretransformed", "u_Viewport", "u_Lighting", "u_HasNormal",
    "u_HasDiffuse", "u_HasSpecular", "u_SpecularEnable", "u_Ambient", "u_MaterialDiffuse", "u_MaterialAmbient",
    "u_MaterialSpecular", "u_MaterialEmissive", "u_MaterialPower", "u_LightCount", "u_LightType", "u_LightDiffuse",
    "u_LightSpecular", "u_LightAmbient", "u_LightPosition", "u_LightDirection", "u_LightAttenuation", "u_LightSpot",
    "u_FogEnable", "u_FogMode", "u_RangeFog", "u_FogParameters", "u_Texture2D", "u_Texture3D", "u_TextureKind",
    "u_ColorOp", "u_ColorArg1", "u_ColorArg2", "u_AlphaOp", "u_AlphaArg1", "u_AlphaArg2", "u_TexCoordIndex",
    "u_TextureFactor", "u_AlphaTest", "u_AlphaFunc", "u_AlphaRef", "u_FogColor", "u_TexCoordSize", "u_TextureMatrix",
    "u_TextureTransform", "u_PointScaleEnable", "u_PointSize", "u_PointScale", "u_PointSprite"};

// Each value is the index of its name in UNIFORMS and of its location in a program's table. The
// two lists must therefore change together and in the same place: an entry added to one alone
// shifts every later uniform onto a wrong location. U_COUNT stays last, since it bounds the lookup
// loop.
enum
{
    U_WORLD, U_VIEW, U_PROJECTION, U_PRETRANSFORMED, U_VIEWPORT, U_LIGHTING, U_HAS_NORMAL, U_HAS_DIFFUSE,
    U_HAS_SPECULAR, U_SPECULAR_ENABLE, U_AMBIENT, U_MATERIAL_DIFFUSE, U_MATERIAL_AMBIENT, U_MATERIAL_SPECULAR,
    U_MATERIAL_EMISSIVE, U_MATERIAL_POWER, U_LIGHT_COUNT, U_LIGHT_TYPE, U_LIGHT_DIFFUSE, U_LIGHT_SPECULAR,
    U_LIGHT_AMBIENT, U_LIGHT_POSITION, U_LIGHT_DIRECTION, U_LIGHT_ATTENUATION, U_LIGHT_SPOT, U_FOG_ENABLE,
    U_FOG_MODE, U_RANGE_FOG, U_FOG_PARAMETERS, U_TEXTURE_2D, U_TEXTURE_3D, U_TEXTURE_KIND, U_COLOR_OP,
    U_COLOR_ARG1, U_COLOR_ARG2, U_ALPHA_OP, U_ALPHA_ARG1, U_ALPHA_ARG2, U_TEXCOORD_INDEX, U_TEXTURE_FACTOR,
    U_ALPHA_TEST, U_ALPHA_FUNC, U_ALPHA_REF, U_FOG_COLOR, U_TEXCOORD_SIZE, U_TEXTURE_MATRIX, U_TEXTURE_TRANSFORM,
    U_POINT_SCALE_ENABLE, U_POINT_SIZE, U_POINT_SCALE, U_POINT_SPRITE, U_COUNT
};

// Spreads a packed colour, alpha in the top byte, over four floats in the order red, green, blue,
// alpha. 0x80FF4000 becomes 1.0, 0.251, 0.0, 0.502.
void ColorFromArgb(std::uint32_t iColor, float* pOut)
{
    pOut[0] = static_cast<float>((iColor >> 16) & 0xFF) / 255.0f;
    pOut[1] = static_cast<float>((iColor >> 8) & 0xFF) / 255.0f;
    pOut[2] = static_cast<float>(iColor & 0xFF) / 255.0f;
    pOut[3] = static_cast<float>((iColor >> 24) & 0xFF) / 255.0f;
}

// Returns 0 when the source does not compile, with the reason in pLog; otherwise the caller owns
// the shader and has to delete it.
unsigned int CompileShader(GLenum eKind, const char* pSource, char* pLog, int iLogSize)
{
    const GLuint iShader = glCreateShader(eKind);
    glShaderSource(iShader, 1, &pSource, nullptr);
    glCompileShader(iShader);
    GLint iOk = 0;
    glGetShaderiv(iShader, GL_COMPILE_STATUS, &iOk);
    if (iOk == 0)
    {
        // The log belongs to the shader object, so it is copied out before the delete. GL cuts it
        // to iLogSize, terminator included.
        glGetShaderInfoLog(iShader, iLogSize, nullptr, pLog);
        glDeleteShader(iShader);
        return 0;
    }
    return iShader;
}
}

// Makes no GL calls; the general program comes from Create.
CGlFixedFunction::CGlFixedFunction() : _acLog{} {}

// Deletes the programs, which needs the context they were made in (or one sharing with it) to be
// current.
CGlFixedFunction::~CGlFixedFunction()
{
    // An entry whose own program did not build holds a copy of the general one. Those are skipped
    // here so that the shared name is deleted just once, below.
    for (const auto& entry : _programs)
        if (entry.second._iProgram != _general._iProgram)
            glDeleteProgram(entry.second._iProgram);
    if (_general._iProgram != 0)
        glDeleteProgram(_general._iProgram);
}

// The text is meant to follow a vertex source whose main has been renamed to qev_effect_main. It
// declares u_Viewport and PIXEL_SHIFT itself, so that source cannot declare them globally as well,
// and whoever draws with the program has to set u_Viewport.
const char* CGlFixedFunction::GetClipConversionSource() { return CLIP_CONVERSION; }

// Gives attributes the same slots in every program, so one vertex layout fits them all. The
// built-in vertex shader already fixes its locations in its source, and those take precedence; the
// calls matter for sources that use these names without a layout. Names a program does not have do
// no harm.
void CGlFixedFunction::BindAttributes(unsigned int iProgram)
{
    glBindAttribLocation(iProgram, _ATTRIBUTE_POSITION_, "a_Position");
    glBindAttribLocation(iProgram, _ATTRIBUTE_NORMAL_, "a_Normal");
    glBindAttribLocation(iProgram, _ATTRIBUTE_DIFFUSE_, "a_Color");
    glBindAttribLocation(iProgram, _ATTRIBUTE_SPECULAR_, "a_Specular");
    glBindAttribLocation(iProgram, _ATTRIBUTE_TEXCOORD0_ + 0, "a_TexCoord0");
    glBindAttribLocation(iProgram, _ATTRIBUTE_TEXCOORD0_ + 1, "a_TexCoord1");
    glBindAttribLocation(iProgram, _ATTRIBUTE_TEXCOORD0_ + 2, "a_TexCoord2");
    glBindAttribLocation(iProgram, _ATTRIBUTE_TEXCOORD0_ + 3, "a_TexCoord3");
}

// Compiles both sources and links them. Returns a program the caller owns, or 0 with the
// compiler's or linker's log in pLog; what was made before the failing step is deleted again. The
// vertex source is tried first, so when both are faulty only its log is reported.
unsigned int CGlFixedFunction::BuildProgram(const char* pVertex, const char* pFragment, char* pLog, int iLogSize)
{
    // Starts the log empty, since CompileShader writes to it only on failure. It needs room for at
    // least this terminator.
    pLog[0] = 0;
    const unsigned int iVertex = CompileShader(GL_VERTEX_SHADER, pVertex, pLog, iLogSize);
    if (iVertex == 0)
        return 0;
    const unsigned int iFragment = CompileShader(GL_FRAGMENT_SHADER, pFragment, pLog, iLogSize);
    if (iFragment == 0)
    {
        // Nothing is attached yet, so the finished vertex shader would be left behind without
        // this.
        glDeleteShader(iVertex);
        return 0;
    }
    const GLuint iProgram = glCreateProgram();
    glAttachShader(iProgram, iVertex);
    glAttachShader(iProgram, iFragment);
    // Attribute slots take effect at the next link, so this has to come before glLinkProgram.
    BindAttributes(iProgram);
    glLinkProgram(iProgram);
    // Attached shaders are only marked for deletion here and go away with the program, so this is
    // right whether or not the link worked.
    glDeleteShader(iVertex);
    glDeleteShader(iFragment);
    GLint iOk = 0;
    glGetProgramiv(iProgram, GL_LINK_STATUS, &iOk);
    if (iOk == 0)
    {
        glGetProgramInfoLog(iProgram, iLogSize, nullptr, pLog);
        glDeleteProgram(iProgram);
        return 0;
    }
    return iProgram;
}

// Builds the general program, the one that takes any combination of stage states. On failure it
// returns false and pLog tells why.
bool CGlFixedFunction::Create(const char*& pLog)
{
    // Order matters: the version line first, then the state declarations, then the body that uses
    // them.
    const std::string sFragment = std::string(FRAGMENT_HEADER) + FRAGMENT_STATES + FRAGMENT_BODY;
    // Points at this object's own buffer, so the text lasts no longer than the object and is
    // overwritten by the next program built. Set before the build so that the caller has it on
    // failure too.
    pLog = _acLog;
    return MakeProgram(sFragment, _general);
}

// Builds a program from the shared vertex source and the given fragment source, looks up its
// uniforms and assigns its texture units. On failure it returns false with the name 0 and the
// locations not filled in. On success the new program is left in use.
bool CGlFixedFunction::MakeProgram(const std::string& sFragment, SProgram& program)
{
    program._iProgram = BuildProgram(VERTEX_SOURCE, sFragment.c_str(), _acLog, sizeof(_acLog));
    if (program._iProgram == 0)
        return false;
    static_assert(U_COUNT <= sizeof(program._aiLocations) / sizeof(program._aiLocations[0]));
    // A uniform that is a constant in this program, or that the linker dropped as unused, gets
    // location -1. GL silently ignores values sent there, which is what lets Upload send the same
    // list to every program.
    for (int i = 0; i < U_COUNT; ++i)
        program._aiLocations[i] = glGetUniformLocation(program._iProgram, UNIFORMS[i]);
    // glUniform calls act on the program in use, so it has to be selected before its samplers are
    // set.
    glUseProgram(program._iProgram);
    // GL refuses to draw when samplers of different types share a unit, so the two kinds get
    // separate ranges: stage 1 reads a 2D texture from unit 1 and a volume from unit 5. The
    // assignment is kept in the program, so setting it once is enough; the code that binds
    // textures has to use the same units.
    const GLint aiUnits2D[4] = {0, 1, 2, 3};
    const GLint aiUnits3D[4] = {4, 5, 6, 7};
    glUniform1iv(program._aiLocations[U_TEXTURE_2D], 4, aiUnits2D);
    glUniform1iv(program._aiLocations[U_TEXTURE_3D], 4, aiUnits3D);
    return true;
}

// Looks the states up among the programs already made and builds one on a miss. The caller still
// has to select the result, because only a fresh build leaves its program in use.
const CGlFixedFunction::SProgram& CGlFixedFunction::ProgramFor(const CStates& states)
{
    const auto found = _programs.find(states);
    if (found != _programs.end())
        return found->second;
    // Every combination a frame uses gets its own program; past the limit (never reached by
    // the game's own drawing) the general one serves.
    if (_programs.size() >= _PROGRAM_LIMIT_)
        return _general;
    // Collects the text that stands in for FRAGMENT_STATES. It has to declare every name listed
    // there, with the same type, or the body does not compile.
    std::string sStates;
    // Writes four neighbouring values as one constant. Colour ops 4, 1, 0, 0 give "const ivec4
    // u_ColorOp = ivec4(4, 1, 0, 0);".
    const auto Ints = [&](const char* pType, const char* pName, const int* pValues) {
        sStates += "const " + std::string(pType) + " " + pName + " = " + pType + "(";
        for (int i = 0; i < 4; ++i)
            sStates += std::to_string(pValues[i]) + (i < 3 ? ", " : ");\n");
    };
    const auto Bool = [&](const char* pName, int iValue) {
        sStates += "const bool " + std::string(pName) + (iValue != 0 ? " = true;\n" : " = false;\n");
    };
    // Goes in as an array, not a vector, to match the uniform's declaration. Each call takes the
    // address of a state's first entry and reads the three after it, so the four stages of a state
    // must lie side by side in the key.
    Ints("int[4]", "u_TextureKind", &states[_STATE_KIND_]);
    Ints("ivec4", "u_ColorOp", &states[_STATE_COLOR_OP_]);
    Ints("ivec4", "u_ColorArg1", &states[_STATE_COLOR_ARG1_]);
    Ints("ivec4", "u_ColorArg2", &states[_STATE_COLOR_ARG2_]);
    Ints("ivec4", "u_AlphaOp", &states[_STATE_ALPHA_OP_]);
    Ints("ivec4", "u_AlphaArg1", &states[_STATE_ALPHA_ARG1_]);
    Ints("ivec4", "u_AlphaArg2", &states[_STATE_ALPHA_ARG2_]);
    Ints("ivec4", "u_TexCoordIndex", &states[_STATE_INDEX_]);
    Ints("ivec4", "u_TexCoordSize", &states[_STATE_SIZE_]);
    Ints("ivec4", "u_TextureTransform", &states[_STATE_TRANSFORM_]);
    Bool("u_SpecularEnable", states[_STATE_SPECULAR_]);
    Bool("u_AlphaTest", states[_STATE_ALPHA_TEST_]);
    // A single number, which neither helper writes.
    sStates += "const int u_AlphaFunc = " + std::to_string(states[_STATE_ALPHA_FUNC_]) + ";\n";
    Bool("u_FogEnable", states[_STATE_FOG_]);
    Bool("u_PointSprite", states[_STATE_POINT_SPRITE_]);
    SProgram program;
    // When the build fails, the general program takes the entry's place and gives the same drawing
    // from uniforms. Storing it also records the failure, so these states are not compiled again
    // at each draw.
    if (!MakeProgram(std::string(FRAGMENT_HEADER) + sStates + FRAGMENT_BODY, program))
        program = _general;
    // The lookup above found no such key, so this inserts, and the reference is to the stored
    // entry and not to the local copy.
    return _programs.emplace(states, program).first->second;
}

// Selects the program for a draw and sends it the device's state. iFormat is the vertex format,
// which decides the attributes the shader may read; bPoints tells whether points are drawn. The
// key is finished first, since it chooses the program that the uniform calls then act on.
void CGlFixedFunction::Upload(const CRenderDevice& device, std::uint32_t iFormat, std::uint32_t, bool bPoints)
{
    // All entries start at 0, and those that do not matter for the draw stay 0, so that draws
    // which differ only in unused states share a program.
    CStates states{};
    // The number of coordinate sets each vertex carries.
    const std::uint32_t iSets = (iFormat & _FVF_TEXCOUNT_MASK_) >> _FVF_TEXCOUNT_SHIFT_;
    bool bStagesEnded = false;
    for (std::uint32_t i = 0; i < 4; ++i)
    {
        static const int s_aiFloats[4] = {2, 3, 4, 1};
        // Each set has a two-bit size code from bit 16 up, where 0 means two floats, 1 three, 2
        // four and 3 one. Code 1 in bits 18 and 19 thus gives set 1 three floats. Sizes belong to
        // sets and not to stages, and an early stage may read a later set, so they are filled in
        // even after the stages have ended.
        states[_STATE_SIZE_ + i] = i < iSets ? s_aiFloats[(iFormat >> (16 + i * 2)) & 3] : 0;
        // The stages after the first one switched off are never read: they do not tell
        // programs apart.
        if (bStagesEnded)
            continue;
        const int iColorOp = static_cast<int>(device.GetTextureStageState(i, _TSS_COLOROP_));
        // Stored before the test, because the shader's loop needs to meet the disabling op to
        // stop. With stage 0 modulating and stage 1 off, the key's ops are 4, 1, 0, 0 and the
        // zeros are never reached.
        states[_STATE_COLOR_OP_ + i] = iColorOp;
        if (iColorOp == _TOP_DISABLE_)
        {
            bStagesEnded = true;
            continue;
        }
        const CDeviceTexture* pTexture = device.GetTexture(i);
        // Decides which sampler the stage reads; 0 makes Sample return opaque white. Every kind
        // other than a volume counts as 2D.
        states[_STATE_KIND_ + i] = pTexture == nullptr ? 0 : pTexture->GetKind() == _TEXTURE_VOLUME_ ? 2 : 1;
        states[_STATE_COLOR_ARG1_ + i] = static_cast<int>(device.GetTextureStageState(i, _TSS_COLORARG1_));
        states[_STATE_COLOR_ARG2_ + i] = static_cast<int>(device.GetTextureStageState(i, _TSS_COLORARG2_));
        states[_STATE_ALPHA_OP_ + i] = static_cast<int>(device.GetTextureStageState(i, _TSS_ALPHAOP_));
        states[_STATE_ALPHA_ARG1_ + i] = static_cast<int>(device.GetTextureStageState(i, _TSS_ALPHAARG1_));
        states[_STATE_ALPHA_ARG2_ + i] = static_cast<int>(device.GetTextureStageState(i, _TSS_ALPHAARG2_));
        states[_STATE_INDEX_ + i] = static_cast<int>(device.GetTextureStageState(i, _TSS_TEXCOORDINDEX_));
        states[_STATE_TRANSFORM_ + i] = static_cast<int>(device.GetTextureStageState(i, _TSS_TEXTURETRANSFORMFLAGS_));
    }
    // Switches are reduced to 0 or 1, as two different non-zero values would otherwise make two
    // keys for the same drawing.
    states[_STATE_SPECULAR_] = device.GetRenderState(_RS_SPECULARENABLE_) != 0 ? 1 : 0;
    states[_STATE_ALPHA_TEST_] = device.GetRenderState(_RS_ALPHATESTENABLE_) != 0 ? 1 : 0;
    // With the test off the function stays 0, so a leftover setting does not split programs.
    if (states[_STATE_ALPHA_TEST_] != 0)
        states[_STATE_ALPHA_FUNC_] = static_cast<int>(device.GetRenderState(_RS_ALPHAFUNC_));
    states[_STATE_FOG_] = device.GetRenderState(_RS_FOGENABLE_) != 0 ? 1 : 0;
    // gl_PointCoord has a meaning only for points; with lines or triangles the flag would replace
    // their texture coordinates with undefined values.
    states[_STATE_POINT_SPRITE_] = bPoints && device.GetRenderState(_RS_POINTSPRITEENABLE_) != 0 ? 1 : 0;
    const SProgram& program = ProgramFor(states);
    // Every glUniform call below goes to the program in use, and one found in the cache need not
    // be the current one.
    glUseProgram(program._iProgram);
    const int* L = program._aiLocations;
    // The matrices go over untransposed: GLSL takes each stored row as a column, so its M * v
    // gives the device's v x M. The same holds for view, projection and the texture matrices.
    glUniformMatrix4fv(L[U_WORLD], 1, GL_FALSE, &device.GetTransform(_TS_WORLD_).m[0][0]);
    glUniformMatrix4fv(L[U_VIEW], 1, GL_FALSE, &device.GetTransform(_TS_VIEW_).m[0][0]);
    glUniformMatrix4fv(L[U_PROJECTION], 1, GL_FALSE, &device.GetTransform(_TS_PROJECTION_).m[0][0]);
    const SViewport& viewport = device.GetViewport();
    // The shader divides by width and height, so an empty viewport is sent as one pixel.
    glUniform4f(L[U_VIEWPORT], static_cast<float>(viewport._iX), static_cast<float>(viewport._iY),
                static_cast<float>(viewport._iWidth > 0 ? viewport._iWidth : 1),
                static_cast<float>(viewport._iHeight > 0 ? viewport._iHeight : 1));
    const bool bPretransformed = (iFormat & _FVF_POSITION_MASK_) == _FVF_XYZRHW_;
    glUniform1i(L[U_PRETRANSFORMED], bPretransformed ? 1 : 0);
    // Pretransformed vertices are never lit: the shader returns before its lighting, so the light
    // arrays need not be gathered for them.
    const bool bLighting = device.GetRenderState(_RS_LIGHTING_) != 0 && !bPretransformed;
    glUniform1i(L[U_LIGHTING], bLighting ? 1 : 0);
    // These flags tell the shader which attributes the vertices really have. A missing diffuse
    // colour becomes white, or the material's when lit; a missing specular becomes black, or the
    // material's; a missing normal becomes zero, which leaves only emissive and ambient light.
    glUniform1i(L[U_HAS_NORMAL], (iFormat & _FVF_NORMAL_) != 0 ? 1 : 0);
    glUniform1i(L[U_HAS_DIFFUSE], (iFormat & _FVF_DIFFUSE_) != 0 ? 1 : 0);
    glUniform1i(L[U_HAS_SPECULAR], (iFormat & _FVF_SPECULAR_) != 0 ? 1 : 0);
    glUniform1i(L[U_SPECULAR_ENABLE], states[_STATE_SPECULAR_]);
    float afColor[4];
    // afColor is reused for several colours; glUniform copies the values during the call, so
    // refilling it later is fine.
    ColorFromArgb(device.GetRenderState(_RS_AMBIENT_), afColor);
    glUniform4fv(L[U_AMBIENT], 1, afColor);
    const SMaterial& material = device.GetMaterial();
    glUniform4f(L[U_MATERIAL_DIFFUSE], material._diffuse.r, material._diffuse.g, material._diffuse.b, material._diffuse.a);
    glUniform4f(L[U_MATERIAL_AMBIENT], material._ambient.r, material._ambient.g, material._ambient.b, material._ambient.a);
    glUniform4f(L[U_MATERIAL_SPECULAR], material._specular.r, material._specular.g, material._specular.b,
                material._specular.a);
    glUniform4f(L[U_MATERIAL_EMISSIVE], material._emissive.r, material._emissive.g, material._emissive.b,
                material._emissive.a);
    glUniform1f(L[U_MATERIAL_POWER], material._fPower);
    // Skipped without lighting. Light values from an earlier draw may then remain in the program,
    // but the shader reads them only when u_Lighting is set.
    if (bLighting)
    {
        // Flat arrays laid out as GL reads them, for the shader's eight lights: 32 floats for
        // eight vec4, 24 for eight vec3.
        int aiType[8] = {};
        float afDiffuse[32] = {};
        float afSpecular[32] = {};
        float afAmbient[32] = {};
        float afPosition[24] = {};
        float afDirection[24] = {};
        float afAttenuation[32] = {};
        float afSpot[24] = {};
        int iCount = 0;
        // Packs the enabled lights to the front, since the shader loops over the first
        // u_LightCount entries. Lights 0 and 5 enabled go to entries 0 and 1 with a count of 2.
        // With more than eight enabled, the eight lowest indices are used.
        for (std::uint32_t i = 0; i < CRenderDevice::_MAX_LIGHTS_ && iCount < 8; ++i)
        {
            const SLight* pLight = device.GetLight(i);
            if (pLight == nullptr || !device.IsLightEnabled(i))
                continue;
            // The number goes over as it is, so the light type's values must agree with the
            // shader's tests for 2 and 3.
            aiType[iCount] = static_cast<int>(pLight->_eType);
            const SColorValue* apColors[3] = {&pLight->_diffuse, &pLight->_specular, &pLight->_ambient};
            float* apTargets[3] = {afDiffuse, afSpecular, afAmbient};
            for (int k = 0; k < 3; ++k)
            {
                apTargets[k][iCount * 4 + 0] = apColors[k]->r;
                apTargets[k][iCount * 4 + 1] = apColors[k]->g;
                apTargets[k][iCount * 4 + 2] = apColors[k]->b;
                apTargets[k][iCount * 4 + 3] = apColors[k]->a;
            }
            // Position and direction are sent in world space, and the shader applies the view
            // matrix to them itself.
            afPosition[iCount * 3 + 0] = pLight->_position.x;
            afPosition[iCount * 3 + 1] = pLight->_position.y;
            afPosition[iCount * 3 + 2] = pLight->_position.z;
            afDirection[iCount * 3 + 0] = pLight->_direction.x;
            afDirection[iCount * 3 + 1] = pLight->_direction.y;
            afDirection[iCount * 3 + 2] = pLight->_direction.z;
            afAttenuation[iCount * 4 + 0] = pLight->_fAttenuation0;
            afAttenuation[iCount * 4 + 1] = pLight->_fAttenuation1;
            afAttenuation[iCount * 4 + 2] = pLight->_fAttenuation2;
            // The shader drops the light beyond this distance, but a range of 0 sets no limit
            // there.
            afAttenuation[iCount * 4 + 3] = pLight->_fRange;
            // The shader compares cosines of the angle from the spot's axis, and the cone angles
            // are full widths, hence the halves. Theta 60 and phi 90 degrees give 0.866 and 0.707;
            // a point at cosine 0.8 then gets (0.8 - 0.707) / (0.866 - 0.707), about 0.58, raised
            // to the falloff.
            afSpot[iCount * 3 + 0] = std::cos(pLight->_fTheta / 2.0f);
            afSpot[iCount * 3 + 1] = std::cos(pLight->_fPhi / 2.0f);
            afSpot[iCount * 3 + 2] = pLight->_fFalloff;
            ++iCount;
        }
        glUniform1i(L[U_LIGHT_COUNT], iCount);
        glUniform1iv(L[U_LIGHT_TYPE], 8, aiType);
        glUniform4fv(L[U_LIGHT_DIFFUSE], 8, afDiffuse);
        glUniform4fv(L[U_LIGHT_SPECULAR], 8, afSpecular);
        glUniform4fv(L[U_LIGHT_AMBIENT], 8, afAmbient);
        glUniform3fv(L[U_LIGHT_POSITION], 8, afPosition);
        glUniform3fv(L[U_LIGHT_DIRECTION], 8, afDirection);
        glUniform4fv(L[U_LIGHT_ATTENUATION], 8, afAttenuation);
        glUniform3fv(L[U_LIGHT_SPOT], 8, afSpot);
    }
    glUniform1i(L[U_FOG_ENABLE], states[_STATE_FOG_]);
    // The factor is worked out per vertex. Mode 0 leaves it at 1, so the fragment shader's mix
    // changes nothing. In mode 3 with start 10 and end 50, a vertex at distance 20 keeps (50 - 20)
    // / (50 - 10) = 0.75 of its colour.
    glUniform1i(L[U_FOG_MODE], static_cast<GLint>(device.GetRenderState(_RS_FOGVERTEXMODE_)));
    glUniform1i(L[U_RANGE_FOG], device.GetRenderState(_RS_RANGEFOGENABLE_) != 0 ? 1 : 0);
    // Render states are 32-bit integers that hold these floats as their bits, so they are
    // reinterpreted and not converted: 1.0 is stored as 0x3F800000, which a plain cast would turn
    // into about a billion.
    glUniform3f(L[U_FOG_PARAMETERS], StateBitsToFloat(device.GetRenderState(_RS_FOGSTART_)),
                StateBitsToFloat(device.GetRenderState(_RS_FOGEND_)),
                StateBitsToFloat(device.GetRenderState(_RS_FOGDENSITY_)));
    ColorFromArgb(device.GetRenderState(_RS_FOGCOLOR_), afColor);
    glUniform4fv(L[U_FOG_COLOR], 1, afColor);

    float afMatrices[64];
    // The device hands out each matrix separately, while the array uniform wants all four one
    // after another, 16 floats each. This relies on the texture transforms having consecutive
    // numbers.
    for (std::uint32_t i = 0; i < 4; ++i)
        std::memcpy(&afMatrices[i * 16], &device.GetTransform(static_cast<ETransform>(_TS_TEXTURE0_ + i)).m[0][0],
                    sizeof(float) * 16);
    // A program made for these states has them as constants and ignores these.
    const auto Stages = [&](int iUniform, int iState) { glUniform4iv(L[iUniform], 1, &states[iState]); };
    // An int array in the shader and not an ivec4, so it cannot go through Stages.
    glUniform1iv(L[U_TEXTURE_KIND], 4, &states[_STATE_KIND_]);
    Stages(U_COLOR_OP, _STATE_COLOR_OP_);
    Stages(U_COLOR_ARG1, _STATE_COLOR_ARG1_);
    Stages(U_COLOR_ARG2, _STATE_COLOR_ARG2_);
    Stages(U_ALPHA_OP, _STATE_ALPHA_OP_);
    Stages(U_ALPHA_ARG1, _STATE_ALPHA_ARG1_);
    Stages(U_ALPHA_ARG2, _STATE_ALPHA_ARG2_);
    Stages(U_TEXCOORD_INDEX, _STATE_INDEX_);
    Stages(U_TEXCOORD_SIZE, _STATE_SIZE_);
    Stages(U_TEXTURE_TRANSFORM, _STATE_TRANSFORM_);
    glUniformMatrix4fv(L[U_TEXTURE_MATRIX], 4, GL_FALSE, afMatrices);
    // Read by the stages whose argument source is 3, and its alpha by the blend op 12.
    ColorFromArgb(device.GetRenderState(_RS_TEXTUREFACTOR_), afColor);
    glUniform4fv(L[U_TEXTURE_FACTOR], 1, afColor);
    glUniform1i(L[U_ALPHA_TEST], states[_STATE_ALPHA_TEST_]);
    glUniform1i(L[U_ALPHA_FUNC], states[_STATE_ALPHA_FUNC_]);
    // Stays in 0..255 steps because PassesAlpha rounds the alpha to the same scale. An alpha of
    // 0.5 becomes floor(127.5 + 0.5) = 128, so it passes "greater or equal" against 128 but not
    // against 129.
    glUniform1f(L[U_ALPHA_REF], static_cast<float>(device.GetRenderState(_RS_ALPHAREF_) & 0xFF));
    // With scaling on, the size is a fraction of the viewport's height. Size 0.5, factors 0, 0, 1,
    // a height of 600 and an eye distance of 10 give 0.5 * 600 * sqrt(1 / 100) = 30 pixels. With
    // scaling off the size is already in pixels; the minimum applies either way.
    glUniform1i(L[U_POINT_SCALE_ENABLE], device.GetRenderState(_RS_POINTSCALEENABLE_) != 0 ? 1 : 0);
    glUniform2f(L[U_POINT_SIZE], StateBitsToFloat(device.GetRenderState(_RS_POINTSIZE_)),
                StateBitsToFloat(device.GetRenderState(_RS_POINTSIZE_MIN_)));
    glUniform3f(L[U_POINT_SCALE], StateBitsToFloat(device.GetRenderState(_RS_POINTSCALE_A_)),
                StateBitsToFloat(device.GetRenderState(_RS_POINTSCALE_B_)),
                StateBitsToFloat(device.GetRenderState(_RS_POINTSCALE_C_)));
    glUniform1i(L[U_POINT_SPRITE], states[_STATE_POINT_SPRITE_]);
}
