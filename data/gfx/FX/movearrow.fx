// A unit's movement arrow: ribbon and head vertices carry their step along the path in the
// colour's blue byte (alpha 0 where the first segment fades in). The steps the unit has
// covered (below CurrentState x 256) take vFirstColor, the rest vSecondColor, over the body
// texture (tex0).
technique tec0
{
    pass P0
    {
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        state ZWRITEENABLE FALSE
        state CULLMODE NONE
        vertex {{
#version 330 core
in vec4 a_Position;
in vec4 a_Color;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform float CurrentState;
uniform vec4 vFirstColor;
uniform vec4 vSecondColor;
out vec2 v_Tex;
out vec4 v_Color;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Tex = a_TexCoord0.xy;
    float step = floor(a_Color.b * 255.0 + 0.5);
    vec4 c = step < CurrentState * 256.0 ? vFirstColor : vSecondColor;
    v_Color = vec4(c.rgb, c.a * a_Color.a);
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
in vec2 v_Tex;
in vec4 v_Color;
out vec4 o_Color;
void main()
{
    o_Color = texture(tex0, v_Tex) * v_Color;
}
        }}
    }
}
