// The sea of the map: one quad a block, its first texture set repeating four times across
// the block, its second across the map (the water colour map and the border renderer's map).
technique WaterShader_2_0
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;
in vec4 a_TexCoord0;
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_Repeat;
out vec2 v_Map;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Repeat = a_TexCoord0.xy;
    v_Map = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;
uniform sampler2D tex4;
uniform float Time;
uniform float vAlpha;
uniform vec4 LightDirection;
uniform vec4 CameraPosition;
in vec2 v_Repeat;
in vec2 v_Map;
out vec4 o_Color;
// The water colour map (tex3) moved by the noise (tex0) as time goes, with the blurred
// water (tex1), the water texture (tex4) and a glint of the light towards the camera.
void main()
{
    vec2 wave = texture(tex0, v_Repeat * 0.5 + vec2(Time * 0.011, Time * 0.007)).rg - 0.5;
    vec3 tint = texture(tex3, v_Map + wave * 0.002).rgb;
    vec3 blur = texture(tex1, v_Repeat * 0.8 + wave * 0.05 - vec2(Time * 0.004)).rgb;
    vec3 c = tint * (0.8 + 0.4 * blur.b);
    c *= 0.85 + 0.3 * texture(tex4, v_Repeat + wave * 0.08).b;
    vec3 normal = normalize(vec3(wave.x * 0.6, 1.0, wave.y * 0.6));
    vec3 halfway = normalize(LightDirection.xyz + CameraPosition.xyz);
    c += vec3(0.12) * pow(max(dot(normal, halfway), 0.0), 24.0);
    c *= 1.0 - (clamp((texture(tex2, v_Map).g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - texture(tex2, v_Map).g) * 1.6, 0.0, 0.4));
    o_Color = vec4(c, vAlpha);
}
        }}
    }
}
technique WaterShader_1_1
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;
in vec4 a_TexCoord0;
in vec4 a_TexCoord1;
uniform mat4 WorldViewProjectionMatrix;
out vec2 v_Repeat;
out vec2 v_Map;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_Repeat = a_TexCoord0.xy;
    v_Map = a_TexCoord1.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform sampler2D tex3;

uniform float Time;
uniform float vAlpha;
uniform vec4 LightDirection;
uniform vec4 CameraPosition;
in vec2 v_Repeat;
in vec2 v_Map;
out vec4 o_Color;
// The water colour map (tex3) moved by the noise (tex0) as time goes, with the blurred
// water (tex1) and a glint of the light towards the camera.
void main()
{
    vec2 wave = texture(tex0, v_Repeat * 0.5 + vec2(Time * 0.011, Time * 0.007)).rg - 0.5;
    vec3 tint = texture(tex3, v_Map + wave * 0.002).rgb;
    vec3 blur = texture(tex1, v_Repeat * 0.8 + wave * 0.05 - vec2(Time * 0.004)).rgb;
    vec3 c = tint * (0.8 + 0.4 * blur.b);

    vec3 normal = normalize(vec3(wave.x * 0.6, 1.0, wave.y * 0.6));
    vec3 halfway = normalize(LightDirection.xyz + CameraPosition.xyz);
    c += vec3(0.12) * pow(max(dot(normal, halfway), 0.0), 24.0);
    c *= 1.0 - (clamp((texture(tex2, v_Map).g - 0.251) * 2.4, 0.0, 0.8) + clamp((0.251 - texture(tex2, v_Map).g) * 1.6, 0.0, 0.4));
    o_Color = vec4(c, vAlpha);
}
        }}
    }
}
