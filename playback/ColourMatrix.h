#pragma once

#include <QMatrix4x4>

// Which Y'CbCr matrix a stream's pictures are coded with, and what turns
// them into R'G'B'. Pure.
class ColourMatrix
{
public:
    enum Standard { Bt601, Bt709 };

    // declaredSpace is the matrix the stream declares, as FFmpeg's
    // AVColorSpace (AVCOL_SPC_UNSPECIFIED when it declares none). Undeclared,
    // pictures of 720 lines or more are taken as BT.709 (HD) and smaller
    // ones as BT.601 (SD), the usual convention; BT.2020 and SMPTE 240M are
    // shown with the nearest matrix here, BT.709.
    static Standard choose(int declaredSpace, int height);
    // Turns (Y, Cb, Cr, 1) with components as texture values (0 to 1, code
    // value / 255) into (R, G, B, 1), for full or limited range.
    static QMatrix4x4 rgbFromYuv(Standard standard, bool fullRange);
    // libswscale's SWS_CS_ constant for the standard.
    static int swscaleColourSpace(Standard standard);
    static const char *name(Standard standard);
};
