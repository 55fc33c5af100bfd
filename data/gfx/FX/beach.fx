// The beach strip along the coasts: quads lying on the water's edge, u along the coast and v
// across it. The sand (tex0) shows as much as the strip's mask (tex1) says, its outer edge
// washing back and forth with vTime; the border renderer's map (tex3) darkens it under terra
// incognita and fog of war.
technique BeachShader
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
in vec4 a_TexCoord0;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform mat4 AbsoluteWorldMatrix;
out vec2 v_Tex;
out vec2 v_Map;
void main()
{
    gl_Position = ProjectionMatrix * (ViewMatrix * (WorldMatrix * vec4(a_Position.xyz, 1.0)));
    v_Tex = a_TexCoord0.xy;
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex3;
uniform float vTime;
in vec2 v_Tex;
in vec2 v_Map;
out vec4 o_Color;
void main()
{
    float wash = 0.06 * sin(vTime * 0.9 + v_Map.x * 0.7 + v_Map.y * 0.5);
    vec3 sand = texture(tex0, vec2(v_Tex.x, clamp(v_Tex.y + wash, 0.0, 1.0))).rgb;
    float a = texture(tex1, vec2(v_Tex.x, clamp(v_Tex.y + wash, 0.0, 1.0))).a;
    float g = texture(tex3, (v_Map + 0.5) / vec2(2048.0, 1024.0)).g;
    sand *= 1.0 - (clamp((g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - g) * 1.6, 0.0, 0.4));
    o_Color = vec4(sand, a);
}
        }}
    }
}
