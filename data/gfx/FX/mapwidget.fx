// The map widget: one quad in screen space showing the painted rectangle of the map (tex0),
// magnified around its centre by Zoom. The widget's picking reads the map at the same
// ((t - 0.5) / Zoom + 0.5), so it names the province under the pointer.
technique MapWidget
{
    pass P0
    {
        state ZENABLE FALSE
        state ZWRITEENABLE FALSE
        state CULLMODE NONE
        vertex {{
#version 330 core
in vec4 a_Position;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_Tex;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Tex = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform float Zoom;
in vec2 v_Tex;
out vec4 o_Color;
void main()
{
    vec2 t = (v_Tex - 0.5) / max(Zoom, 0.0001) + 0.5;
    o_Color = vec4(texelFetch(tex0, ivec2(clamp(t, 0.0, 0.99999) * 256.0), 0).rgb, 1.0);
}
        }}
    }
}
