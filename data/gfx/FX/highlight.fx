// The city view's buildings: the material's colour lit by the scene's first light
// (LightDirection, LightColor, LightAmbient), fading towards the fog's colour between
// FogStart and FogEnd. NoGlow draws a building as it stands, TGlowAndTexture the one under
// the pointer, glowing; NoLighting draws the sky in its own colour, unlit.
technique NoGlow
{
    pass P0
    {
        state ZENABLE TRUE
        state ZWRITEENABLE TRUE
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldViewMatrix;
uniform mat4 WorldMatrix;
out vec3 v_Normal;
out float v_Distance;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Normal = mat3(WorldMatrix) * a_Normal;
    v_Distance = length((WorldViewMatrix * vec4(a_Position.xyz, 1.0)).xyz);
}
        }}
        fragment {{
#version 330 core
uniform vec4 LightDirection;
uniform vec4 LightColor;
uniform vec4 LightAmbient;
uniform vec4 Ambient;
uniform vec4 Diffuse;
uniform vec4 Emissive;
uniform float FogStart;
uniform float FogEnd;
in vec3 v_Normal;
in float v_Distance;
out vec4 o_Color;
void main()
{
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    float lambert = max(dot(normal, toLight), 0.0);
    vec3 colour = Diffuse.rgb * clamp(Emissive.rgb + LightAmbient.rgb + lambert * LightColor.rgb, 0.0, 1.0);
    if (FogEnd > FogStart)
        colour = mix(colour, vec3(0.867, 0.933, 1.0), clamp((v_Distance - FogStart) / (FogEnd - FogStart), 0.0, 1.0));
    o_Color = vec4(colour, Diffuse.a);
}
        }}
    }
}
technique TGlowAndTexture
{
    pass P0
    {
        state ZENABLE TRUE
        state ZWRITEENABLE TRUE
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldViewMatrix;
uniform mat4 WorldMatrix;
out vec3 v_Normal;
out float v_Distance;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Normal = mat3(WorldMatrix) * a_Normal;
    v_Distance = length((WorldViewMatrix * vec4(a_Position.xyz, 1.0)).xyz);
}
        }}
        fragment {{
#version 330 core
uniform vec4 LightDirection;
uniform vec4 LightColor;
uniform vec4 LightAmbient;
uniform vec4 Ambient;
uniform vec4 Diffuse;
uniform vec4 Emissive;
uniform float FogStart;
uniform float FogEnd;
in vec3 v_Normal;
in float v_Distance;
out vec4 o_Color;
void main()
{
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    float lambert = max(dot(normal, toLight), 0.0);
    vec3 colour = Diffuse.rgb * clamp(Emissive.rgb + LightAmbient.rgb + lambert * LightColor.rgb, 0.0, 1.0);
    // The highlighted building glows warm and bright.
    colour = mix(colour, vec3(1.0, 0.9, 0.45), 0.45);
    if (FogEnd > FogStart)
        colour = mix(colour, vec3(0.867, 0.933, 1.0), clamp((v_Distance - FogStart) / (FogEnd - FogStart), 0.0, 1.0));
    o_Color = vec4(colour, Diffuse.a);
}
        }}
    }
}
technique NoLighting
{
    pass P0
    {
        state ZENABLE TRUE
        state ZWRITEENABLE TRUE
        state ALPHABLENDENABLE FALSE
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldViewMatrix;
uniform mat4 WorldMatrix;
out vec3 v_Normal;
out float v_Distance;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Normal = mat3(WorldMatrix) * a_Normal;
    v_Distance = length((WorldViewMatrix * vec4(a_Position.xyz, 1.0)).xyz);
}
        }}
        fragment {{
#version 330 core
uniform vec4 LightDirection;
uniform vec4 LightColor;
uniform vec4 LightAmbient;
uniform vec4 Ambient;
uniform vec4 Diffuse;
uniform vec4 Emissive;
uniform float FogStart;
uniform float FogEnd;
in vec3 v_Normal;
in float v_Distance;
out vec4 o_Color;
void main()
{
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    float lambert = max(dot(normal, toLight), 0.0);
    vec3 colour = Diffuse.rgb;
    if (FogEnd > FogStart)
        colour = mix(colour, vec3(0.867, 0.933, 1.0), clamp((v_Distance - FogStart) / (FogEnd - FogStart), 0.0, 1.0));
    o_Color = vec4(colour, Diffuse.a);
}
        }}
    }
}
