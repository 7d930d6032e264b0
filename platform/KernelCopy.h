#pragma once

#include <QtGlobal>

// Copies the next bytes from one open file to another inside the kernel
// (Linux copy_file_range), without passing them through user memory: the
// way cp copies. Both descriptors advance. Returns the bytes copied (0 at the
// end of the source), or -1 when the kernel cannot copy between these files
// and the caller should read and write instead; errno tells why.
qint64 kernelCopy(int sourceFd, int targetFd, qint64 maxBytes);
