// The shadow map. RenderShadow draws the casters from the light (WorldViewMatrix is world x
// the light's view, ProjectionMatrix the light's projection) and keeps each texel's depth
// in the light's clip space; the map is cleared to 1, the far end. RenderShadowToScene draws
// the receivers from the camera (WorldViewMatrix world x the camera's view,
// ProjectionMatrix the camera's projection): ViewToLightProjectionMatrix carries the camera's
// view space into the light's clip space, and where a caster is nearer the light the pass
// puts out 0.5, which the blending (zero, one minus source colour) takes off the frame.
// ShadowTexture is a render target: its rows run from the bottom, as the light's clip y.
technique RenderShadow
{
    pass P0
    {
        state ZENABLE TRUE
        state ZWRITEENABLE TRUE
        state ZFUNC LESSEQUAL
        state ALPHABLENDENABLE FALSE
        state CULLMODE NONE
        vertex {{
#version 330 core
in vec4 a_Position;
uniform mat4 WorldViewMatrix;
uniform mat4 ProjectionMatrix;
out float v_Depth;
void main()
{
    gl_Position = ProjectionMatrix * (WorldViewMatrix * vec4(a_Position.xyz, 1.0));
    v_Depth = gl_Position.z / gl_Position.w;
}
        }}
        fragment {{
#version 330 core
in float v_Depth;
out vec4 o_Color;
void main()
{
    o_Color = vec4(v_Depth, v_Depth, v_Depth, 1.0);
}
        }}
    }
}
technique RenderShadowToScene
{
    pass P0
    {
        state ZENABLE TRUE
        state ZFUNC LESSEQUAL
        state CULLMODE NONE
        vertex {{
#version 330 core
in vec4 a_Position;
uniform mat4 WorldViewMatrix;
uniform mat4 ProjectionMatrix;
uniform mat4 ViewToLightProjectionMatrix;
out vec4 v_Light;
void main()
{
    vec4 view = WorldViewMatrix * vec4(a_Position.xyz, 1.0);
    gl_Position = ProjectionMatrix * view;
    v_Light = ViewToLightProjectionMatrix * view;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D ShadowTexture;
in vec4 v_Light;
out vec4 o_Color;
void main()
{
    vec3 light = v_Light.xyz / v_Light.w;
    vec2 at = light.xy * 0.5 + 0.5;
    o_Color = vec4(0.0);
    if (at.x < 0.0 || at.x > 1.0 || at.y < 0.0 || at.y > 1.0 || light.z > 1.0)
        return;
    // Four texels around the point soften the edge; the offset keeps a surface from
    // shadowing itself.
    float shade = 0.0;
    for (int i = 0; i < 4; ++i)
    {
        vec2 offset = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) / 2048.0;
        if (light.z - 0.002 > texture(ShadowTexture, at + offset).r)
            shade += 0.125;
    }
    o_Color = vec4(shade, shade, shade, 0.0);
}
        }}
    }
}
