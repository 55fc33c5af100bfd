// The water: the surface texture tex0 rippled by the bump texture tex1, which drifts with
// Time. WaterShader_2_0 lights the ripples from LightDirection with a highlight towards
// CameraPosition; WaterShader_1_1 only shades the surface by the ripples. LightPosition is
// declared for the map's passes, which set it; the shading here does not need it.
technique WaterShader_2_0
{
    pass P0
    {
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform float Time;
out vec2 v_TexCoord;
out vec2 v_BumpCoord;
out vec3 v_WorldPosition;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_WorldPosition = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xyz;
    v_TexCoord = a_TexCoord0.xy;
    v_BumpCoord = a_TexCoord0.xy * 4.0 + vec2(Time * 0.02, Time * 0.013);
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec3 CameraPosition;
uniform vec3 LightPosition;
uniform vec3 LightDirection;
in vec2 v_TexCoord;
in vec2 v_BumpCoord;
in vec3 v_WorldPosition;
out vec4 o_Color;
void main()
{
    vec3 bump = normalize(texture(tex1, v_BumpCoord).rbg * 2.0 - 1.0);
    vec4 water = texture(tex0, v_TexCoord + bump.xz * 0.02);
    vec3 toLight = length(LightDirection) > 0.0 ? -normalize(LightDirection) : vec3(0.0, 1.0, 0.0);
    vec3 toEye = CameraPosition - v_WorldPosition;
    toEye = length(toEye) > 0.0 ? normalize(toEye) : vec3(0.0, 1.0, 0.0);
    float shine = pow(max(dot(reflect(-toLight, bump), toEye), 0.0), 32.0);
    float light = 0.6 + 0.4 * max(dot(bump, toLight), 0.0);
    o_Color = vec4(water.rgb * light + vec3(shine * 0.5), water.a);
}
        }}
    }
}
technique WaterShader_1_1
{
    pass P0
    {
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform float Time;
out vec2 v_TexCoord;
out vec2 v_BumpCoord;
out vec3 v_WorldPosition;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_WorldPosition = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xyz;
    v_TexCoord = a_TexCoord0.xy;
    v_BumpCoord = a_TexCoord0.xy * 4.0 + vec2(Time * 0.02, Time * 0.013);
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
in vec2 v_TexCoord;
in vec2 v_BumpCoord;
in vec3 v_WorldPosition;
out vec4 o_Color;
void main()
{
    vec4 water = texture(tex0, v_TexCoord);
    float ripple = texture(tex1, v_BumpCoord).b;
    o_Color = vec4(water.rgb * (0.85 + 0.15 * ripple), water.a);
}
        }}
    }
}
