// The terrain of the map on shader model 2 hardware. Terrain quads carry a position, a normal,
// the corner of their cell in the terrain alpha atlas and the province's texel of the colour
// layers; the beach skirts a position, a normal and the texel; the void's peaks a position;
// the trees a position and their texture's coordinates. The graphical techniques blend the
// terrain's tiles through the atlas over the colour map; the general ones fill a province
// with its first colour and show its second as stripes where it differs. Light comes from
// LightDirection; the border renderer's map (tex7) darkens where it has a shade.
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
uniform mat4 AbsoluteWorldMatrix;
uniform vec4 LightDirection;
out vec2 v_Map;
out vec2 v_Atlas;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.4 + 0.6 * max(dot(normalize(a_Normal), toLight), 0.0);
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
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
uniform sampler2D tex4;
uniform sampler2D tex7;
uniform float MipBias;
uniform float TileWeight;
in vec2 v_Map;
in vec2 v_Atlas;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
// The terrain's tile (tex1) through the atlas cell of its neighbours (tex3) over the colour
// map (tex4), a little of the base texture's grain (tex0), snow by the winter layer (tex2).
void main()
{
    vec3 tile = texture(tex1, v_Map / 12.0, MipBias).rgb;
    vec3 map = texture(tex4, v_Map / vec2(2048.0, 1024.0)).rgb;
    float inside = texture(tex3, v_Atlas).a;
    float grain = texture(tex0, v_Map / 40.0, MipBias).r;
    vec3 c = mix(map, tile, inside * TileWeight) * (0.9 + 0.2 * grain);
    float winter = texture(tex2, v_Province).a;
    c = mix(c, vec3(0.93, 0.95, 0.98), winter * 0.75);
    c *= 1.0 - (clamp((texture(tex7, v_Map / vec2(2048.0, 1024.0)).g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - texture(tex7, v_Map / vec2(2048.0, 1024.0)).g) * 1.6, 0.0, 0.4));
    o_Color = vec4(c * v_Light, 1.0);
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
uniform mat4 AbsoluteWorldMatrix;
uniform vec4 LightDirection;
out vec2 v_Map;
out vec2 v_Atlas;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.4 + 0.6 * max(dot(normalize(a_Normal), toLight), 0.0);
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
    v_Atlas = a_TexCoord0.xy;
    v_Province = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
uniform sampler2D tex7;
in vec2 v_Map;
in vec2 v_Atlas;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
// The province's first colour (tex2); where its second colour (tex3) differs, that colour in
// the diagonal bands of the stripes (tex1).
void main()
{
    vec3 first = texture(tex2, v_Province).rgb;
    vec3 second = texture(tex3, v_Province).rgb;
    vec3 c = first;
    if (any(greaterThan(abs(second - first), vec3(0.003))))
        c = mix(first, second, texture(tex1, v_Map / 16.0).a);
    c *= 1.0 - (clamp((texture(tex7, v_Map / vec2(2048.0, 1024.0)).g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - texture(tex7, v_Map / vec2(2048.0, 1024.0)).g) * 1.6, 0.0, 0.4));
    o_Color = vec4(c * v_Light, 1.0);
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
uniform mat4 AbsoluteWorldMatrix;
uniform vec4 LightDirection;
out vec2 v_Map;
out vec2 v_Atlas;
out vec2 v_Province;
out float v_Light;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.4 + 0.6 * max(dot(normalize(a_Normal), toLight), 0.0);
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
    v_Atlas = a_TexCoord0.xy;
    v_Province = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex1;
uniform sampler2D tex4;
uniform sampler2D tex5;
uniform sampler2D tex6;
in vec2 v_Map;
in vec2 v_Atlas;
in vec2 v_Province;
in float v_Light;
out vec4 o_Color;
// The border renderer's map (tex4) says where a line runs: blue a province border, red a
// country border, alpha 1 or 2 (x 16) a diagonal; the line textures (tex5, tex6, tex1) give
// their look.
void main()
{
    vec4 where = texture(tex4, v_Map / vec2(2048.0, 1024.0));
    vec2 across = vec2(fract(v_Map.x), fract(v_Map.y));
    vec4 province = texture(tex5, across) * step(0.03, where.b);
    vec4 country = texture(tex6, across) * step(0.03, where.r);
    int piece = int(where.a * 255.0 + 0.5) / 16 & 7;
    vec4 diagonal = texture(tex1, across) * float(piece == 1 || piece == 2);
    vec4 line = max(max(province, country), diagonal);
    o_Color = vec4(line.rgb * v_Light, line.a);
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
uniform mat4 AbsoluteWorldMatrix;
uniform vec4 LightDirection;
out vec2 v_Map;
out vec2 v_Province;
out float v_Light;
out float v_Depth;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.4 + 0.6 * max(dot(normalize(a_Normal), toLight), 0.0);
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
    v_Province = a_TexCoord0.xy;
    v_Depth = a_Position.y;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex2;
uniform sampler2D tex4;
uniform sampler2D tex7;
uniform float MipBias;
in vec2 v_Map;
in vec2 v_Province;
in float v_Light;
in float v_Depth;
out vec4 o_Color;
// Sand along the coast, darkening as the skirt goes down under the sea.
void main()
{
    vec3 land = texture(tex4, v_Map / vec2(2048.0, 1024.0)).rgb;
    float grain = texture(tex0, v_Map / 40.0, MipBias).r;
    vec3 c = mix(land, vec3(0.86, 0.80, 0.58), 0.55) * (0.9 + 0.2 * grain);
    c *= 1.0 - (clamp((texture(tex7, v_Map / vec2(2048.0, 1024.0)).g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - texture(tex7, v_Map / vec2(2048.0, 1024.0)).g) * 1.6, 0.0, 0.4));
    float a = clamp((v_Depth + 2.1) / 2.4, 0.35, 1.0);
    o_Color = vec4(c * v_Light, a);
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
uniform mat4 AbsoluteWorldMatrix;
uniform vec4 LightDirection;
out vec2 v_Map;
out vec2 v_Province;
out float v_Light;
out float v_Depth;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    v_Light = 0.4 + 0.6 * max(dot(normalize(a_Normal), toLight), 0.0);
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
    v_Province = a_TexCoord0.xy;
    v_Depth = a_Position.y;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex2;
uniform sampler2D tex4;
uniform sampler2D tex7;
uniform float MipBias;
in vec2 v_Map;
in vec2 v_Province;
in float v_Light;
in float v_Depth;
out vec4 o_Color;
// Sand along the coast, darkening as the skirt goes down under the sea.
void main()
{
    vec3 land = texture(tex2, v_Province).rgb;
    float grain = texture(tex0, v_Map / 40.0, MipBias).r;
    vec3 c = mix(land, vec3(0.86, 0.80, 0.58), 0.55) * (0.9 + 0.2 * grain);
    c *= 1.0 - (clamp((texture(tex7, v_Map / vec2(2048.0, 1024.0)).g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - texture(tex7, v_Map / vec2(2048.0, 1024.0)).g) * 1.6, 0.0, 0.4));
    float a = clamp((v_Depth + 2.1) / 2.4, 0.35, 1.0);
    o_Color = vec4(c * v_Light, a);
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
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
out float v_Height;
void main()
{
    gl_Position = ProjectionMatrix * (ViewMatrix * (WorldMatrix * vec4(a_Position.xyz, 1.0)));
    v_Height = a_Position.y;
}
        }}
        fragment {{
#version 330 core
in float v_Height;
out vec4 o_Color;
// The edge of the world: a dark slate, a little lighter where it rises.
void main()
{
    o_Color = vec4(vec3(0.16, 0.17, 0.2) * (0.85 + 0.1 * clamp(v_Height, 0.0, 1.5)), 1.0);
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
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
out vec2 v_TexCoord;
out float v_Layer;
void main()
{
    gl_Position = ProjectionMatrix * (ViewMatrix * (WorldMatrix * vec4(a_Position.xyz, 1.0)));
    v_TexCoord = a_TexCoord0.xy;
    v_Layer = a_Position.y;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float vAlpha;
in vec2 v_TexCoord;
in float v_Layer;
out vec4 o_Color;
// A crown layer of the tree texture, faded by the camera's height.
void main()
{
    vec4 c = texture(tex0, v_TexCoord);
    if (c.a < 0.4)
        discard;
    o_Color = vec4(c.rgb, c.a * vAlpha);
}
        }}
    }
}
