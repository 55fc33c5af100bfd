// The waving flags of the map: the cloth of a flag type bent into travelling waves. The
// vertex colour's blue channel (the square of the distance from the pole, 0 to 1) scales how
// far a column moves, so the cloth stays fixed at its pole; AnimationState moves the waves.
// The picture is the flag's cell of the atlas tex0: FlagCoords holds the atlas's columns and
// rows and the cell's top-left corner.
technique tec0
{
    pass P0
    {
        state CULLMODE NONE
        state ALPHABLENDENABLE FALSE
        vertex {{
#version 330 core
in vec4 a_Position;
in vec4 a_Color;
in vec4 a_TexCoord0;
uniform mat4 WorldMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform float AnimationState;
uniform vec4 FlagCoords;
out vec2 v_TexCoord;
out float v_Shade;
void main()
{
    float weight = a_Color.b;
    float phase = a_TexCoord0.x * 9.0 - AnimationState * 4.0;
    vec3 p = a_Position.xyz;
    p.z += sin(phase) * 0.35 * weight;
    gl_Position = ProjectionMatrix * (ViewMatrix * (WorldMatrix * vec4(p, 1.0)));
    v_TexCoord = FlagCoords.zw + a_TexCoord0.xy / max(FlagCoords.xy, vec2(1.0));
    v_Shade = 1.0 - 0.15 * weight * (0.5 - 0.5 * cos(phase));
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
in vec2 v_TexCoord;
in float v_Shade;
out vec4 o_Color;
void main()
{
    vec4 c = texture(tex0, v_TexCoord);
    o_Color = vec4(c.rgb * v_Shade, 1.0);
}
        }}
    }
}
