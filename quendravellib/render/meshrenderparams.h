// CMeshRenderParams: what the scene pass hands to every mesh part it draws: the world, view
// and projection matrices, the values of the scene's first light and the fog's range. Built
// on the stack for one pass.
#pragma once

#include "render/matrix4.h"

struct CMeshRenderParams
{
    CMatrix4 world;                  // of the object being drawn; identity until the first
    CMatrix4 view;                   // the view camera's
    CMatrix4 projection;             // the view camera's
    float lightDirection[3] = {};    // the first light's, normalised; zero without a light
    float lightDiffuse[3] = {};      // r, g, b
    float lightAmbient[3] = {};      // r, g, b
    float lightFactors[2] = {};      // of the shadow-casting light
    float fogStart = 0.0f;           // the device's linear fog, as SetFog left it; 0 and 0 without
    float fogEnd = 0.0f;
};
