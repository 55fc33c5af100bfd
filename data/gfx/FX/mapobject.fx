// The small models the terrain scatters over the map (rocks, dunes), a block's placed in one
// list: one texture (tex0) shared by all of them, lit by the map light.
technique MapObjectShader
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform mat4 AbsoluteWorldMatrix;
out vec2 v_TexCoord;
out vec3 v_Normal;
out vec2 v_Map;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Normal = a_Normal;
    v_TexCoord = a_TexCoord0.xy;
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec4 LightDirection;
uniform vec4 LightColor;
uniform vec4 LightAmbient;
in vec2 v_TexCoord;
in vec3 v_Normal;
in vec2 v_Map;
out vec4 o_Color;
// The shared texture (tex0) lit by the map light's colour and ambient.
void main()
{
    vec4 c = texture(tex0, v_TexCoord);
    float lambert = max(dot(normalize(v_Normal), -normalize(LightDirection.xyz)), 0.0);
    vec3 light = LightAmbient.rgb + LightColor.rgb * lambert;
    float shade = 1.0 - (clamp((texture(tex1, v_Map / vec2(2048.0, 1024.0)).g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - texture(tex1, v_Map / vec2(2048.0, 1024.0)).g) * 1.6, 0.0, 0.4));
    o_Color = vec4(c.rgb * light * shade, 1.0);
}
        }}
    }
}
