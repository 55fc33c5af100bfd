// The button effect of the interface sprites: one technique per button state over the
// sprite's texture tex0; vAlpha fades the whole sprite.
technique up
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
uniform sampler2D tex0;
uniform float vAlpha;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() { vec4 c = texture(tex0, v_TexCoord); o_Color = vec4(c.rgb, c.a * vAlpha); }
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
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_TexCoord;
void main() { gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0); v_TexCoord = a_TexCoord0.xy; }
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform float vAlpha;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() { vec4 c = texture(tex0, v_TexCoord); o_Color = vec4(min(c.rgb + vec3(0.25), vec3(1.0)), c.a * vAlpha); }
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
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_TexCoord;
void main() { gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0); v_TexCoord = a_TexCoord0.xy; }
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform float vAlpha;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() { vec4 c = texture(tex0, v_TexCoord); o_Color = vec4(c.rgb * 0.5, c.a * vAlpha); }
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
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_TexCoord;
void main() { gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0); v_TexCoord = a_TexCoord0.xy; }
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform float vAlpha;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() { vec4 c = texture(tex0, v_TexCoord); float g = dot(c.rgb, vec3(0.3, 0.59, 0.11)); o_Color = vec4(vec3(g), c.a * vAlpha); }
        }}
    }
}
