// The models' effect: the material's texture tex0 lit by the scene's first light
// (LightDirection, LightColor, LightAmbient) with the material's colours (Diffuse, Ambient,
// Emissive) and a highlight towards CameraPosition (Specular, Power), the normal map tex1
// shading the surface's relief, HighAmbient lifting the shadows, and the distance from the
// camera fading towards the light's ambient colour between FogStart and FogEnd (no fog when
// FogEnd is not beyond FogStart).
technique Mesh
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
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldViewMatrix;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
out vec3 v_Normal;
out vec3 v_WorldPosition;
out vec2 v_TexCoord;
out float v_Distance;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_WorldPosition = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xyz;
    v_Normal = mat3(WorldMatrix) * a_Normal;
    v_TexCoord = a_TexCoord0.xy;
    v_Distance = length((WorldViewMatrix * vec4(a_Position.xyz, 1.0)).xyz);
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec4 CameraPosition;
uniform vec4 LightDirection;
uniform vec4 LightColor;
uniform vec4 LightAmbient;
uniform vec4 HighAmbient;
uniform vec4 Ambient;
uniform vec4 Diffuse;
uniform vec4 Specular;
uniform vec4 Emissive;
uniform float Power;
uniform float FogStart;
uniform float FogEnd;
in vec3 v_Normal;
in vec3 v_WorldPosition;
in vec2 v_TexCoord;
in float v_Distance;
out vec4 o_Color;
void main()
{
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    // The normal map's tilt away from straight out darkens the relief a little.
    float relief = clamp(texture(tex1, v_TexCoord).b * 1.25 - 0.25, 0.0, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    float lambert = max(dot(normal, toLight), 0.0) * relief;
    vec3 toEye = CameraPosition.xyz - v_WorldPosition;
    toEye = length(toEye) > 0.0 ? normalize(toEye) : normal;
    float shine = lambert > 0.0 ? pow(max(dot(reflect(-toLight, normal), toEye), 0.0), max(Power, 1.0)) : 0.0;
    vec4 texel = texture(tex0, v_TexCoord);
    vec3 lit = Emissive.rgb + LightAmbient.rgb * max(Ambient.rgb, HighAmbient.rgb)
             + lambert * LightColor.rgb * Diffuse.rgb;
    vec3 colour = texel.rgb * clamp(lit, 0.0, 1.0) + shine * Specular.rgb * LightColor.rgb;
    if (FogEnd > FogStart)
        colour = mix(colour, LightAmbient.rgb, clamp((v_Distance - FogStart) / (FogEnd - FogStart), 0.0, 1.0));
    o_Color = vec4(colour, texel.a * Diffuse.a);
}
        }}
    }
}
