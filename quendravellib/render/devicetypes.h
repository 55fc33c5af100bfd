// The values the render device takes: render, texture-stage and sampler states with their
// values, transforms, primitive kinds, vertex formats, texture formats, results, and the
// plain records (viewport, material, light, present parameters, gamma ramp, capabilities).
// They keep the meaning the screens were written against: colours are packed ARGB (alpha
// in the top byte), depth runs from 0 (near) to 1 (far), viewports count pixels from the
// top-left corner, a fixed light or the material is a block of floats.
#pragma once

#include <cstdint>

#include "render/matrix4.h"

// Results of the device calls the frame cycle acts on.
enum EDeviceResult : std::int32_t
{
    _DEVICE_OK_ = 0,
    _DEVICE_LOST_ = -2005530520,         // lost; the frame is not shown
    _DEVICE_NOT_RESET_ = -2005530519,    // lost, and may be reset now
    _DEVICE_FAILED_ = -2147467259,       // any other failure
    _DEVICE_INVALID_CALL_ = -2005530516  // arguments the device refuses
};

enum ERenderState : std::uint32_t
{
    _RS_ZENABLE_ = 0,
    _RS_ZWRITEENABLE_,
    _RS_ZFUNC_,
    _RS_ALPHABLENDENABLE_,
    _RS_SRCBLEND_,
    _RS_DESTBLEND_,
    _RS_ALPHATESTENABLE_,
    _RS_ALPHAREF_,
    _RS_ALPHAFUNC_,
    _RS_CULLMODE_,
    _RS_FILLMODE_,
    _RS_LIGHTING_,
    _RS_SPECULARENABLE_,
    _RS_AMBIENT_,
    _RS_DITHERENABLE_,
    _RS_TEXTUREFACTOR_,
    _RS_FOGENABLE_,
    _RS_FOGCOLOR_,
    _RS_FOGVERTEXMODE_,
    _RS_FOGSTART_,       // float bits
    _RS_FOGEND_,         // float bits
    _RS_FOGDENSITY_,     // float bits
    _RS_RANGEFOGENABLE_,
    _RS_SCISSORTESTENABLE_,
    _RS_NORMALIZENORMALS_,
    _RS_COLORWRITEENABLE_,
    // Points drawn as textured squares of a size scaled by their distance from the eye.
    _RS_POINTSPRITEENABLE_,
    _RS_POINTSCALEENABLE_,
    _RS_POINTSIZE_,      // float bits
    _RS_POINTSIZE_MIN_,  // float bits
    _RS_POINTSCALE_A_,   // float bits
    _RS_POINTSCALE_B_,   // float bits
    _RS_POINTSCALE_C_,   // float bits
    _RS_COUNT_
};

// Comparisons of the depth and alpha tests.
enum ECompare : std::uint32_t
{
    _CMP_NEVER_ = 1,
    _CMP_LESS_,
    _CMP_EQUAL_,
    _CMP_LESSEQUAL_,
    _CMP_GREATER_,
    _CMP_NOTEQUAL_,
    _CMP_GREATEREQUAL_,
    _CMP_ALWAYS_
};

enum EBlend : std::uint32_t
{
    _BLEND_ZERO_ = 1,
    _BLEND_ONE_,
    _BLEND_SRCCOLOR_,
    _BLEND_INVSRCCOLOR_,
    _BLEND_SRCALPHA_,
    _BLEND_INVSRCALPHA_,
    _BLEND_DESTALPHA_,
    _BLEND_INVDESTALPHA_,
    _BLEND_DESTCOLOR_,
    _BLEND_INVDESTCOLOR_
};

enum ECull : std::uint32_t
{
    _CULL_NONE_ = 1,
    _CULL_CW_,     // clockwise triangles on the screen are dropped
    _CULL_CCW_
};

enum EFill : std::uint32_t
{
    _FILL_POINT_ = 1,
    _FILL_WIREFRAME_,
    _FILL_SOLID_
};

enum EFogMode : std::uint32_t
{
    _FOG_NONE_ = 0,
    _FOG_EXP_,
    _FOG_EXP2_,
    _FOG_LINEAR_
};

enum ETextureStageState : std::uint32_t
{
    _TSS_COLOROP_ = 0,
    _TSS_COLORARG1_,
    _TSS_COLORARG2_,
    _TSS_ALPHAOP_,
    _TSS_ALPHAARG1_,
    _TSS_ALPHAARG2_,
    _TSS_TEXCOORDINDEX_,
    _TSS_TEXTURETRANSFORMFLAGS_,
    _TSS_COUNT_
};

// Or-ed into a stage's coordinate index: the stage reads the vertex's position in camera
// space (x, y, z, 1) in place of a coordinate set.
constexpr std::uint32_t _TSS_TCI_CAMERASPACEPOSITION_ = 0x20000;

// What a stage's texture transform does with the coordinates: off, or the number of
// coordinates it passes on, optionally divided by the last of them.
enum ETextureTransformFlags : std::uint32_t
{
    _TTFF_DISABLE_ = 0,
    _TTFF_COUNT1_ = 1,
    _TTFF_COUNT2_ = 2,
    _TTFF_COUNT3_ = 3,
    _TTFF_COUNT4_ = 4,
    _TTFF_PROJECTED_ = 256
};

// Combiners of a texture stage.
enum ETextureOp : std::uint32_t
{
    _TOP_DISABLE_ = 1,
    _TOP_SELECTARG1_,
    _TOP_SELECTARG2_,
    _TOP_MODULATE_,
    _TOP_MODULATE2X_,
    _TOP_MODULATE4X_,
    _TOP_ADD_,
    _TOP_ADDSIGNED_,
    _TOP_SUBTRACT_,
    _TOP_BLENDDIFFUSEALPHA_,
    _TOP_BLENDTEXTUREALPHA_,
    _TOP_BLENDFACTORALPHA_,
    _TOP_BLENDCURRENTALPHA_,
    _TOP_DOTPRODUCT3_
};

// Arguments of a texture stage; the two modifiers may be or-ed into any of them.
enum ETextureArg : std::uint32_t
{
    _TA_DIFFUSE_ = 0,
    _TA_CURRENT_ = 1,
    _TA_TEXTURE_ = 2,
    _TA_TFACTOR_ = 3,
    _TA_SPECULAR_ = 4,
    _TA_COMPLEMENT_ = 0x10,
    _TA_ALPHAREPLICATE_ = 0x20
};

enum ESamplerState : std::uint32_t
{
    _SAMP_ADDRESSU_ = 0,
    _SAMP_ADDRESSV_,
    _SAMP_ADDRESSW_,
    _SAMP_MAGFILTER_,
    _SAMP_MINFILTER_,
    _SAMP_MIPFILTER_,
    _SAMP_MAXANISOTROPY_,
    _SAMP_MIPMAPLODBIAS_,     // a float's bits: the level of detail moved by that many levels
    _SAMP_COUNT_
};

enum ETextureFilter : std::uint32_t
{
    _TEXF_NONE_ = 0,
    _TEXF_POINT_,
    _TEXF_LINEAR_,
    _TEXF_ANISOTROPIC_
};

enum ETextureAddress : std::uint32_t
{
    _TADDRESS_WRAP_ = 1,
    _TADDRESS_MIRROR_,
    _TADDRESS_CLAMP_
};

enum ETransform : std::uint32_t
{
    _TS_WORLD_ = 0,
    _TS_VIEW_,
    _TS_PROJECTION_,
    _TS_TEXTURE0_,   // the transforms of the four stages' coordinates, in order
    _TS_TEXTURE1_,
    _TS_TEXTURE2_,
    _TS_TEXTURE3_,
    _TS_COUNT_
};

enum EPrimitive : std::uint32_t
{
    _PT_POINTLIST_ = 1,
    _PT_LINELIST_,
    _PT_LINESTRIP_,
    _PT_TRIANGLELIST_,
    _PT_TRIANGLESTRIP_,
    _PT_TRIANGLEFAN_
};

// Vertex format bits, in the order the fields stand in a vertex: a position (three floats,
// or four with the reciprocal w of a vertex already in screen pixels), a normal (three
// floats), a diffuse and a specular colour (packed ARGB each), then the texture
// coordinate sets (two floats each unless a set's size says otherwise).
enum EVertexFormat : std::uint32_t
{
    _FVF_XYZ_ = 0x002,
    _FVF_XYZRHW_ = 0x004,
    _FVF_POSITION_MASK_ = 0x00E,
    _FVF_NORMAL_ = 0x010,
    _FVF_DIFFUSE_ = 0x040,
    _FVF_SPECULAR_ = 0x080,
    _FVF_TEXCOUNT_MASK_ = 0xF00,
    _FVF_TEXCOUNT_SHIFT_ = 8,
    _FVF_TEX1_ = 0x100,
    _FVF_TEX2_ = 0x200,
    _FVF_TEX3_ = 0x300,
    _FVF_TEX4_ = 0x400
};

// The size of texture coordinate set i: two bits at 16 + 2 i (0 two floats, 1 three,
// 2 four, 3 one).
constexpr std::uint32_t FvfTexCoordSize3(std::uint32_t iSet) { return 1u << (16 + iSet * 2); }

enum EClearFlags : std::uint32_t
{
    _CLEAR_TARGET_ = 1,
    _CLEAR_ZBUFFER_ = 2,
    _CLEAR_STENCIL_ = 4
};

// Texel formats. Every texture keeps its texels as packed ARGB in memory; the format says
// what the file held and which channels mean anything.
enum ETextureFormat : std::uint32_t
{
    _FMT_UNKNOWN_ = 0,
    _FMT_A8R8G8B8_,
    _FMT_X8R8G8B8_,
    _FMT_R5G6B5_,
    _FMT_X1R5G5B5_,
    _FMT_A1R5G5B5_,
    _FMT_A2R10G10B10_,
    _FMT_A8_,
    _FMT_L8_,
    _FMT_DXT1_,
    _FMT_DXT3_,
    _FMT_DXT5_,
    _FMT_D24X8_,
    _FMT_R16F_,   // one float channel (16 or 32 bits) of render targets; green and blue read as 1
    _FMT_R32F_,
    _FMT_D16_     // a depth surface
};

enum ETextureKind : std::uint32_t
{
    _TEXTURE_2D_ = 0,
    _TEXTURE_VOLUME_,
    _TEXTURE_RENDER_TARGET_,
    _TEXTURE_DEPTH_STENCIL_   // a depth surface for render targets; never bound to a stage
};

enum EBufferUsage : std::uint32_t
{
    _USAGE_STATIC_ = 0,
    _USAGE_WRITEONLY_ = 8,
    _USAGE_POINTS_ = 0x40,
    _USAGE_DYNAMIC_ = 0x200
};

enum EIndexFormat : std::uint32_t
{
    _INDEX_16_ = 0,
    _INDEX_32_ = 1
};

enum ELightType : std::uint32_t
{
    _LIGHT_POINT_ = 1,
    _LIGHT_SPOT_,
    _LIGHT_DIRECTIONAL_
};

enum EPresentInterval : std::uint32_t
{
    _PRESENT_INTERVAL_DEFAULT_ = 0,
    _PRESENT_INTERVAL_ONE_ = 1,
    _PRESENT_INTERVAL_IMMEDIATE_ = 0x80000000u
};

enum ESwapEffect : std::uint32_t
{
    _SWAP_DISCARD_ = 1
};

enum EPresentFlags : std::uint32_t
{
    _PRESENT_DISCARD_DEPTHSTENCIL_ = 2
};

struct SDeviceRect
{
    std::int32_t _iLeft = 0;
    std::int32_t _iTop = 0;
    std::int32_t _iRight = 0;
    std::int32_t _iBottom = 0;
};

struct SViewport
{
    std::uint32_t _iX = 0;
    std::uint32_t _iY = 0;
    std::uint32_t _iWidth = 0;
    std::uint32_t _iHeight = 0;
    float _fMinZ = 0.0f;
    float _fMaxZ = 1.0f;
};

struct SColorValue
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

struct SMaterial
{
    SColorValue _diffuse;
    SColorValue _ambient;
    SColorValue _specular;
    SColorValue _emissive;
    float _fPower = 0.0f;
};

// One fixed light, as a scene hands it to the device.
struct SLight
{
    ELightType _eType = _LIGHT_POINT_;
    SColorValue _diffuse;
    SColorValue _specular;
    SColorValue _ambient;
    CVector3 _position;
    CVector3 _direction;
    float _fRange = 0.0f;
    float _fFalloff = 0.0f;
    float _fAttenuation0 = 0.0f;
    float _fAttenuation1 = 0.0f;
    float _fAttenuation2 = 0.0f;
    float _fTheta = 0.0f;   // inner cone angle, radians
    float _fPhi = 0.0f;     // outer cone angle, radians
};

struct SPresentParameters
{
    std::uint32_t _iBackBufferWidth = 0;    // 0 in a window: the window's size
    std::uint32_t _iBackBufferHeight = 0;
    ETextureFormat _eBackBufferFormat = _FMT_UNKNOWN_;
    std::uint32_t _iBackBufferCount = 0;
    std::int32_t _iMultiSampleType = 0;     // samples per pixel; 0 none
    std::uint32_t _iMultiSampleQuality = 0;
    ESwapEffect _eSwapEffect = _SWAP_DISCARD_;
    void* _pDeviceWindow = nullptr;
    bool _bWindowed = false;
    bool _bEnableAutoDepthStencil = false;
    ETextureFormat _eAutoDepthStencilFormat = _FMT_UNKNOWN_;
    std::uint32_t _iFlags = 0;
    std::uint32_t _iFullScreenRefreshRate = 0;
    std::uint32_t _iPresentationInterval = _PRESENT_INTERVAL_DEFAULT_;
};

// 256 entries per channel, 0 to 65535.
struct SGammaRamp
{
    std::uint16_t _aiRed[256] = {};
    std::uint16_t _aiGreen[256] = {};
    std::uint16_t _aiBlue[256] = {};
};

struct SDeviceCaps
{
    std::uint32_t _iMaxActiveLights = 8;
    std::uint32_t _iMaxTextureStages = 4;
    std::uint32_t _iMaxTextureWidth = 8192;
    std::uint32_t _iMaxTextureHeight = 8192;
    std::uint32_t _iMaxAnisotropy = 1;
    std::uint32_t _iPixelShaderVersion = 0;
    std::uint32_t _iVertexShaderVersion = 0;
};

// The name of a result, for the log.
const char* GetDeviceResultText(EDeviceResult eResult);

// The float bits a state holds for a float value, and back.
std::uint32_t FloatToStateBits(float fValue);
float StateBitsToFloat(std::uint32_t iBits);
