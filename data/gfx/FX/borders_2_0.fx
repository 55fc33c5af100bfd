// The borders of the map: one flat quad over the visible map whose texture coordinates run
// over the border renderer's map (tex0), a texel per map pixel. Each texel holds the edges
// of its pixel: blue the province edges x 16, red the country edges x 16 (bits 1 right,
// 2 left, 4 below, 8 above), alpha the corner piece x 16 (1 and 2 the diagonals, bit 8 a
// country diagonal) and green the shade (0x40 clear, above it terra incognita, below it fog
// of war). Province lines take their colour from the line pattern (tex1), diagonals their
// shape from the diagonal pattern (tex3); the unknown is tinted with the deep water (tex4).
technique ProvinceBorderShader
{
    pass P0
    {
        state ALPHABLENDENABLE TRUE
        state SRCBLEND SRCALPHA
        state DESTBLEND INVSRCALPHA
        state ZENABLE FALSE
        vertex {{
#version 330 core
in vec4 a_Position;
in vec4 a_TexCoord0;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
out vec2 v_Tex;
void main()
{
    gl_Position = ProjectionMatrix * (ViewMatrix * (WorldMatrix * vec4(a_Position.xyz, 1.0)));
    v_Tex = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex3;
uniform sampler2D tex4;
in vec2 v_Tex;
out vec4 o_Color;
// How near the point is to the sides the bits name, 1 on the side, 0 at the width.
float Edge(int bits, vec2 f, float width)
{
    float d = 2.0;
    if ((bits & 1) != 0) d = min(d, 1.0 - f.x);
    if ((bits & 2) != 0) d = min(d, f.x);
    if ((bits & 4) != 0) d = min(d, 1.0 - f.y);
    if ((bits & 8) != 0) d = min(d, f.y);
    return clamp(1.0 - d / width, 0.0, 1.0);
}
void main()
{
    vec2 texel = v_Tex * vec2(2048.0, 1024.0);
    vec2 f = fract(texel);
    vec4 record = texelFetch(tex0, ivec2(floor(texel)), 0);
    int province = int(record.b * 255.0 + 0.5) / 16;
    int country = int(record.r * 255.0 + 0.5) / 16;
    int corner = int(record.a * 255.0 + 0.5) / 16;
    float shade = record.g * 255.0;

    float lineP = Edge(province, f, 0.14);
    float lineC = Edge(country, f, 0.26);
    int piece = corner & 7;
    if (piece == 1 || piece == 2)
    {
        float d = piece == 1 ? abs(f.x - f.y) : abs(f.x + f.y - 1.0);
        float diagonal = texture(tex3, vec2(0.5, 0.5 + d * 0.35)).a > 0.0 ? clamp(1.0 - d / 0.2, 0.0, 1.0) : 0.0;
        if ((corner & 8) != 0)
            lineC = max(lineC, diagonal);
        else
            lineP = max(lineP, diagonal);
    }
    vec4 provinceColour = texture(tex1, vec2(fract(texel.x / 4.0), 0.5));
    vec4 c = vec4(provinceColour.rgb, provinceColour.a * step(0.01, lineP));
    if (lineC > 0.0)
        c = vec4(0.62, 0.06, 0.06, 0.95);

    // The shade under the lines.
    vec4 s = vec4(0.0);
    if (shade > 64.5)
        s = vec4(texture(tex4, v_Tex).rgb * 0.35, clamp((shade - 64.0) / 96.0, 0.0, 1.0) * 0.85);
    else if (shade < 63.5)
        s = vec4(0.12, 0.12, 0.14, (64.0 - shade) / 64.0 * 0.5);
    float a = c.a + s.a * (1.0 - c.a);
    if (a <= 0.001)
        discard;
    o_Color = vec4((c.rgb * c.a + s.rgb * s.a * (1.0 - c.a)) / a, a);
}
        }}
    }
}
