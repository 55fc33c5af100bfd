// The progress bars: the bar up to CurrentState (a fraction along the texture coordinate u,
// which runs along the bar) in vFirstColor, the rest in vSecondColor.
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
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_TexCoord;
void main() { gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0); v_TexCoord = a_TexCoord0.xy; }
        }}
        fragment {{
#version 330 core
uniform vec4 vFirstColor;
uniform vec4 vSecondColor;
uniform float CurrentState;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() { o_Color = v_TexCoord.x < CurrentState ? vFirstColor : vSecondColor; }
        }}
    }
}
