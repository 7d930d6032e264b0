// YUV 4:2:0 to RGB: the matrix holds the stream's range (full "J420" or
// limited "I420") and its BT.601 or BT.709 coefficients.
varying vec3 m_color;
varying vec2 m_texcoord;
uniform sampler2D smp1;
uniform sampler2D smp2;
uniform sampler2D smp3;
uniform mat4 rgbFromYuv;

void main()
{
    vec4 yuv;
    yuv.x = texture2D(smp1, m_texcoord).r;
    yuv.y = texture2D(smp2, m_texcoord).r;
    yuv.z = texture2D(smp3, m_texcoord).r;
    yuv.w = 1.0;
    // The tiny colour term keeps the "color" attribute in the linked program.
    gl_FragColor = vec4((rgbFromYuv * yuv).rgb, 1.0) + vec4(m_color, 1.0) * 0.0001;
}
