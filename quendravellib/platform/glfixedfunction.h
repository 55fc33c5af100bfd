// CGlFixedFunction: the GLSL programs that do the fixed-function drawing of the render
// device on OpenGL 3.3 core: transforms (or vertices already in screen pixels), the device's
// clip conventions (depth 0..1, pixel centres on whole pixels), up to eight fixed lights
// with the material, four texture stages with their combiners and coordinate transforms
// (camera-space positions, projected coordinates), the alpha test, vertex fog and point
// sprites (size x viewport height x sqrt(1 / (A + B d + C d^2)) when scaled). Its uniforms are
// filled from the device's states before a draw. Each combination of texture stages, alpha
// test, fog and point sprites gets a program of its own with those states as constants: a
// renderer without a graphics card runs every branch a uniform could take for each pixel.
// Needs a current context.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

class CRenderDevice;

class CGlFixedFunction
{
public:
    // Vertex attribute locations every program of the back end uses.
    enum EAttribute : unsigned int
    {
        _ATTRIBUTE_POSITION_ = 0,
        _ATTRIBUTE_NORMAL_ = 1,
        _ATTRIBUTE_DIFFUSE_ = 2,
        _ATTRIBUTE_SPECULAR_ = 3,
        _ATTRIBUTE_TEXCOORD0_ = 4   // up to four sets
    };

    CGlFixedFunction();
    CGlFixedFunction(const CGlFixedFunction&) = delete;
    CGlFixedFunction& operator=(const CGlFixedFunction&) = delete;
    ~CGlFixedFunction();

    // Compiles and links the general program; false with the driver's log in the output.
    bool Create(const char*& pLog);
    // The program for the device's states in use, and the states into its uniforms. The
    // format decides what the vertices carry; the target height is the height of what is
    // drawn into; point sprites only texture points.
    void Upload(const CRenderDevice& device, std::uint32_t iFormat, std::uint32_t iTargetHeight, bool bPoints);

    // Binds the attribute names to their locations before a program is linked (the effects'
    // programs use the same names).
    static void BindAttributes(unsigned int iProgram);
    // The vertex source appended to an effect's own so that its clip position follows the
    // device's conventions too.
    static const char* GetClipConversionSource();
    // Compiles a vertex and a fragment source into a program; 0 with the log on failure.
    static unsigned int BuildProgram(const char* pVertex, const char* pFragment, char* pLog, int iLogSize);

private:
    // What a fragment program is made for: ten per-stage states of four stages, then five.
    enum EState
    {
        _STATE_KIND_ = 0,
        _STATE_COLOR_OP_ = 4,
        _STATE_COLOR_ARG1_ = 8,
        _STATE_COLOR_ARG2_ = 12,
        _STATE_ALPHA_OP_ = 16,
        _STATE_ALPHA_ARG1_ = 20,
        _STATE_ALPHA_ARG2_ = 24,
        _STATE_INDEX_ = 28,
        _STATE_SIZE_ = 32,
        _STATE_TRANSFORM_ = 36,
        _STATE_SPECULAR_ = 40,
        _STATE_ALPHA_TEST_,
        _STATE_ALPHA_FUNC_,
        _STATE_FOG_,
        _STATE_POINT_SPRITE_,
        _STATE_COUNT_
    };
    using CStates = std::array<int, _STATE_COUNT_>;
    static constexpr std::size_t _PROGRAM_LIMIT_ = 512;

    struct SProgram
    {
        unsigned int _iProgram = 0;
        int _aiLocations[64] = {};   // looked up once, by the order of the names in the source
    };

    bool MakeProgram(const std::string& sFragment, SProgram& program);
    const SProgram& ProgramFor(const CStates& states);

    SProgram _general;
    std::map<CStates, SProgram> _programs;
    char _acLog[2048];
};
