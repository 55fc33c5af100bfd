// The terrain of the map on shader model 2 hardware. The terrain quads carry a position, a
// normal, the corner of their cell in the terrain alpha atlas and the province's texel of the
// colour layer; the beach skirts a position, a normal and the texel; the peaks a position;
// the trees a position and their texture's coordinates. The graphical techniques show the
// terrain's tiles (tex0) over the colour map (tex1) through the atlas (tex2); the general
// ones the colour layer (tex0); light comes from LightDirection.
technique TerrainShader_Graphical
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform vec4 LightDirection;
out vec2 v_Tile;
out vec2 v_Atlas;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.45 + 0.55 * max(dot(normalize((WorldMatrix * vec4(a_Normal, 0.0)).xyz), toLight), 0.0);
    v_Tile = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xz * 0.125;
    v_Atlas = a_TexCoord0.xy;
    v_Province = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
in vec2 v_Tile;
in vec2 v_Atlas;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
void main()
{
    vec4 tile = texture(tex0, v_Tile);
    vec4 map = texture(tex1, v_Province);
    float edge = texture(tex2, v_Atlas).a;
    o_Color = vec4(mix(map.rgb, tile.rgb, edge) * v_Light, 1.0);
}
        }}
    }
}
technique TerrainShader_General
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform vec4 LightDirection;
out vec2 v_Tile;
out vec2 v_Atlas;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.45 + 0.55 * max(dot(normalize((WorldMatrix * vec4(a_Normal, 0.0)).xyz), toLight), 0.0);
    v_Tile = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xz * 0.125;
    v_Atlas = a_TexCoord0.xy;
    v_Province = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
in vec2 v_Tile;
in vec2 v_Atlas;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
void main()
{
    vec4 first = texture(tex0, v_Province);
    o_Color = vec4(first.rgb * v_Light, 1.0);
}
        }}
    }
}
technique TerrainShader_Border
{
    pass P0
    {
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        state ZWRITEENABLE FALSE
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform vec4 LightDirection;
out vec2 v_Tile;
out vec2 v_Atlas;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.45 + 0.55 * max(dot(normalize((WorldMatrix * vec4(a_Normal, 0.0)).xyz), toLight), 0.0);
    v_Tile = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xz * 0.125;
    v_Atlas = a_TexCoord0.xy;
    v_Province = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
in vec2 v_Tile;
in vec2 v_Atlas;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
void main()
{
    vec4 border = texture(tex0, v_Province);
    o_Color = vec4(border.rgb, border.a);
}
        }}
    }
}
technique BeachShader_Graphical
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
out vec2 v_Tile;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.45 + 0.55 * max(dot(normalize((WorldMatrix * vec4(a_Normal, 0.0)).xyz), toLight), 0.0);
    v_Tile = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xz * 0.125;
    v_Province = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
in vec2 v_Tile;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
void main()
{
    o_Color = vec4(texture(tex0, v_Tile).rgb * v_Light, 1.0);
}
        }}
    }
}
technique BeachShader_General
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
out vec2 v_Tile;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.45 + 0.55 * max(dot(normalize((WorldMatrix * vec4(a_Normal, 0.0)).xyz), toLight), 0.0);
    v_Tile = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xz * 0.125;
    v_Province = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
in vec2 v_Tile;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
void main()
{
    o_Color = vec4(texture(tex0, v_Province).rgb * v_Light, 1.0);
}
        }}
    }
}
technique PTIShader
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;

uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform vec4 LightDirection;
out float v_Height;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Height = a_Position.y;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
in float v_Height;
out vec4 o_Color;
void main()
{
    float shade = clamp(0.55 + v_Height * 0.02, 0.0, 1.0);
    o_Color = vec4(vec3(shade), 1.0);
}
        }}
    }
}
technique TreeShader
{
    pass P0
    {
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        vertex {{
#version 330 core
in vec4 a_Position;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform vec4 LightDirection;
out vec2 v_TexCoord;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_TexCoord = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
in vec2 v_TexCoord;
out vec4 o_Color;
void main()
{
    vec4 c = texture(tex0, v_TexCoord);
    if (c.a < 0.5)
        discard;
    o_Color = c;
}
        }}
    }
}
