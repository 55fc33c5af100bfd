// The small models the terrain scatters over the map (rocks, dunes): one texture (tex0)
// shared by all of them, lit from LightDirection.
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
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform vec4 LightDirection;
out vec2 v_TexCoord;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.45 + 0.55 * max(dot(normalize((WorldMatrix * vec4(a_Normal, 0.0)).xyz), toLight), 0.0);
    v_TexCoord = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
in vec2 v_TexCoord;
in float v_Light;
out vec4 o_Color;
void main()
{
    vec4 c = texture(tex0, v_TexCoord);
    o_Color = vec4(c.rgb * v_Light, c.a);
}
        }}
    }
}
