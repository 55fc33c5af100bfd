// The rivers: triangle strips in map coordinates moved to the camera by WorldMatrix. The
// first texture pair runs across the ribbon in u (1 left, 0 right) and fades the source in
// with v; the second runs along it (v grows by one every seven vertices), so the movement
// bands (tex1) flow downstream with vTime over the body's water (tex0). The water colours
// (tex3) tint the river where it meets the sea; the border renderer's map (tex2) shades it.
technique RiverShader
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
in vec4 a_TexCoord1;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform mat4 AbsoluteWorldMatrix;
out vec2 v_Across;
out vec2 v_Along;
out vec2 v_Map;
void main()
{
    gl_Position = ProjectionMatrix * (ViewMatrix * (WorldMatrix * vec4(a_Position.xyz, 1.0)));
    v_Across = a_TexCoord0.xy;
    v_Along = a_TexCoord1.xy;
    v_Map = (AbsoluteWorldMatrix * vec4(a_Position.xyz, 1.0)).xz;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
uniform float vTime;
in vec2 v_Across;
in vec2 v_Along;
in vec2 v_Map;
out vec4 o_Color;
void main()
{
    vec3 body = texture(tex0, vec2(v_Across.x, v_Along.y * 0.25)).rgb;
    float bands = texture(tex1, vec2(v_Across.x * 0.5, v_Along.y * 0.5 - vTime * 0.15)).a;
    vec3 c = body * (0.94 + 0.12 * bands);
    vec3 sea = texture(tex3, (v_Map + 0.5) / vec2(2048.0, 1024.0)).rgb;
    c = mix(c, sea, 0.1);
    float g = texture(tex2, (v_Map + 0.5) / vec2(2048.0, 1024.0)).g;
    c *= 1.0 - (clamp((g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - g) * 1.6, 0.0, 0.4));
    // Soft banks, and the source fading in over the first segment.
    float edge = clamp(min(v_Across.x, 1.0 - v_Across.x) * 6.0, 0.0, 1.0);
    float source = v_Across.y < 0.49 ? clamp(v_Across.y * 3.0, 0.0, 1.0) : 1.0;
    o_Color = vec4(c, 0.95 * edge * source);
}
        }}
    }
}
