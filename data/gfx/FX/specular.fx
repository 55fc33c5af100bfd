// The animated map sprites: tex0 lit by the map's light (LightDirection, LightColor,
// LightAmbient) with a small highlight towards CameraPosition. spec_color paints the parts
// of tex1's colour mask in Color1 (red), Color2 (green) and Color3 (blue) over the texture's
// own brightness.
technique spec
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
out vec2 v_TexCoord;
out vec3 v_Normal;
out vec3 v_WorldPosition;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_WorldPosition = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xyz;
    v_Normal = mat3(WorldMatrix) * a_Normal;
    v_TexCoord = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform vec4 LightDirection;
uniform vec4 LightColor;
uniform vec4 LightAmbient;
uniform vec4 CameraPosition;
in vec2 v_TexCoord;
in vec3 v_Normal;
in vec3 v_WorldPosition;
out vec4 o_Color;
void main()
{
    vec4 texel = texture(tex0, v_TexCoord);
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    vec3 toEye = CameraPosition.xyz - v_WorldPosition;
    toEye = length(toEye) > 0.0 ? normalize(toEye) : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(normal, toLight), 0.0);
    float shine = diffuse > 0.0 ? pow(max(dot(reflect(-toLight, normal), toEye), 0.0), 16.0) : 0.0;
    vec3 lit = texel.rgb * (LightAmbient.rgb + LightColor.rgb * diffuse) + LightColor.rgb * shine * 0.25;
    o_Color = vec4(min(lit, vec3(1.0)), texel.a);
}
        }}
    }
}
technique spec_color
{
    pass P0
    {
        vertex {{
#version 330 core
in vec4 a_Position;
in vec3 a_Normal;
in vec4 a_TexCoord0;
uniform mat4 WorldViewProjectionMatrix;
uniform mat4 WorldMatrix;
out vec2 v_TexCoord;
out vec3 v_Normal;
out vec3 v_WorldPosition;
void main()
{
    gl_Position = WorldViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
    v_WorldPosition = (WorldMatrix * vec4(a_Position.xyz, 1.0)).xyz;
    v_Normal = mat3(WorldMatrix) * a_Normal;
    v_TexCoord = a_TexCoord0.xy;
}
        }}
        fragment {{
#version 330 core
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec4 Color1;
uniform vec4 Color2;
uniform vec4 Color3;
uniform vec4 LightDirection;
uniform vec4 LightColor;
uniform vec4 LightAmbient;
uniform vec4 CameraPosition;
in vec2 v_TexCoord;
in vec3 v_Normal;
in vec3 v_WorldPosition;
out vec4 o_Color;
void main()
{
    vec4 texel = texture(tex0, v_TexCoord);
    vec3 mask = texture(tex1, v_TexCoord).rgb;
    float brightness = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    vec3 painted = Color1.rgb * mask.r + Color2.rgb * mask.g + Color3.rgb * mask.b;
    float weight = min(mask.r + mask.g + mask.b, 1.0);
    vec3 base = mix(texel.rgb, painted * (0.5 + brightness), weight);
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    vec3 toLight = length(LightDirection.xyz) > 0.0 ? -normalize(LightDirection.xyz) : vec3(0.0, 1.0, 0.0);
    vec3 toEye = CameraPosition.xyz - v_WorldPosition;
    toEye = length(toEye) > 0.0 ? normalize(toEye) : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(normal, toLight), 0.0);
    float shine = diffuse > 0.0 ? pow(max(dot(reflect(-toLight, normal), toEye), 0.0), 16.0) : 0.0;
    vec3 lit = base * (LightAmbient.rgb + LightColor.rgb * diffuse) + LightColor.rgb * shine * 0.25;
    o_Color = vec4(min(lit, vec3(1.0)), texel.a);
}
        }}
    }
}
