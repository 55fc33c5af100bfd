// seed
technique Plain
{
    pass P0
    {
        state ZENABLE FALSE
        state SRCBLEND SRCALPHA
        state FOGSTART 2.5
        vertex {{
#version 330 core
in vec4 a_Position;
void main() { gl_Position = a_Position; }
        }}
        fragment {{
#version 330 core
out vec4 o_Color;
void main() { o_Color = vec4(1.0); }
        }}
    }
}
