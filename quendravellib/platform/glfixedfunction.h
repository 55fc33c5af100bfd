// CGlFixedFunction: the one GLSL program that does the fixed-function drawing of the render
// device on OpenGL 3.3 core: transforms (or vertices already in screen pixels), the device's
// clip conventions (depth 0..1, pixel centres on whole pixels), up to eight fixed lights
// with the material, four texture stages with their combiners and coordinate transforms
// (camera-space positions, projected coordinates), the alpha test, vertex fog and point
// sprites (size x viewport height x sqrt(1 / (A + B d + C d^2)) when scaled). Its uniforms are
// filled from the device's states before a draw whose states changed. Needs a current context.
#pragma once

#include <cstdint>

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

    // Compiles and links; false with the driver's log in the output.
    bool Create(const char*& pLog);
    void Use() const;
    // The device's states into the uniforms. The format decides what the vertices carry;
    // the target height is the height of what is drawn into; point sprites only texture points.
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
    unsigned int _iProgram;
    char _acLog[2048];
    int _aiLocations[96];   // looked up once, by the order of the names in the source
};
