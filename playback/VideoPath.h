#pragma once

// How the video views draw their pictures: OpenGL textures and the YUV
// shaders (for a GPU), or pictures scaled by libswscale and painted with
// QPainter (for OpenGL that runs in software, or none at all).
enum class VideoPath { Gl, Raster };
