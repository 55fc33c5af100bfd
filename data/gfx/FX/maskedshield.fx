// The shields of the interface: a country's cell of the flag atlas tex0, cut out by the alpha
// of the mask tex1. FlagCoords holds the atlas's columns and rows and the cell's top-left
// corner; the first texture coordinates run over the cell, the second over the mask. One
// technique per button state: tec0 plain, over lighter, down darker, disable grey.
technique tec0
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
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_Flag;
out vec2 v_Mask;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Flag = a_TexCoord0.xy;
    v_Mask = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec4 FlagCoords;
in vec2 v_Flag;
in vec2 v_Mask;
out vec4 o_Color;
void main()
{
    vec4 c = texture(tex0, FlagCoords.zw + v_Flag / max(FlagCoords.xy, vec2(1.0)));
    o_Color = vec4(c.rgb, texture(tex1, v_Mask).a);
}
        }}
    }
}
technique over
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
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_Flag;
out vec2 v_Mask;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Flag = a_TexCoord0.xy;
    v_Mask = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec4 FlagCoords;
in vec2 v_Flag;
in vec2 v_Mask;
out vec4 o_Color;
void main()
{
    vec4 c = texture(tex0, FlagCoords.zw + v_Flag / max(FlagCoords.xy, vec2(1.0)));
    o_Color = vec4(min(c.rgb + vec3(0.2), vec3(1.0)), texture(tex1, v_Mask).a);
}
        }}
    }
}
technique down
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
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_Flag;
out vec2 v_Mask;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Flag = a_TexCoord0.xy;
    v_Mask = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec4 FlagCoords;
in vec2 v_Flag;
in vec2 v_Mask;
out vec4 o_Color;
void main()
{
    vec4 c = texture(tex0, FlagCoords.zw + v_Flag / max(FlagCoords.xy, vec2(1.0)));
    o_Color = vec4(c.rgb * 0.6, texture(tex1, v_Mask).a);
}
        }}
    }
}
technique disable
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
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_Flag;
out vec2 v_Mask;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Flag = a_TexCoord0.xy;
    v_Mask = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec4 FlagCoords;
in vec2 v_Flag;
in vec2 v_Mask;
out vec4 o_Color;
void main()
{
    vec4 c = texture(tex0, FlagCoords.zw + v_Flag / max(FlagCoords.xy, vec2(1.0)));
    o_Color = vec4(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), texture(tex1, v_Mask).a);
}
        }}
    }
}
