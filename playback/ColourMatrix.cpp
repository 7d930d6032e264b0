/*
 * Picks BT.601 or BT.709 from a stream's declared colour space, or from its picture height when
 * none is declared. From that standard and the range it builds the matrix from texture Y'CbCr to
 * R'G'B', and it gives the matching libswscale constant and a display name.
 */
#include "ColourMatrix.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

ColourMatrix::Standard ColourMatrix::choose(int declaredSpace, int height)
{
    switch (declaredSpace) {
    case AVCOL_SPC_BT709:
    case AVCOL_SPC_SMPTE240M:
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return Bt709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_FCC:
        return Bt601;
    default:
        return height >= 720 ? Bt709 : Bt601;
    }
}

QMatrix4x4 ColourMatrix::rgbFromYuv(Standard standard, bool fullRange)
{
    // These are the standard's red and blue luma weights. The green weight follows, since the
    // three weights sum to 1.
    const float kr = standard == Bt709 ? 0.2126f : 0.299f;
    const float kb = standard == Bt709 ? 0.0722f : 0.114f;
    const float kg = 1.0f - kr - kb;
    // Y' = ys * Y + yo, Cb = cs * U + co (and Cr alike), Y' in 0..1 and
    // Cb, Cr in -0.5..0.5.
    const float ys = fullRange ? 1.0f : 255.0f / 219.0f;
    const float yo = fullRange ? 0.0f : -16.0f / 219.0f;
    const float cs = fullRange ? 1.0f : 255.0f / 224.0f;
    // The chroma offset centres Cb and Cr on 0: chroma zero sits at code 128, over a span of 224
    // codes in limited range and 255 in full range.
    const float co = fullRange ? -128.0f / 255.0f : -128.0f / 224.0f;
    // These are the inverse coefficients: R = Y' + rv Cr, G = Y' + gu Cb + gv Cr, B = Y' + bu Cb.
    // For BT.709, rv is 1.5748 and bu is 1.8556.
    const float rv = 2.0f * (1.0f - kr);
    const float gu = -2.0f * kb * (1.0f - kb) / kg;
    const float gv = -2.0f * kr * (1.0f - kr) / kg;
    const float bu = 2.0f * (1.0f - kb);
    // Row by row: R, G, B, then the homogeneous 1.
    return QMatrix4x4(ys, 0.0f, rv * cs, yo + rv * co, //
                      ys, gu * cs, gv * cs, yo + (gu + gv) * co, //
                      ys, bu * cs, 0.0f, yo + bu * co, //
                      0.0f, 0.0f, 0.0f, 1.0f);
}

int ColourMatrix::swscaleColourSpace(Standard standard)
{
    return standard == Bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601;
}

const char *ColourMatrix::name(Standard standard)
{
    return standard == Bt709 ? "BT.709" : "BT.601";
}
