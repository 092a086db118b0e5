#pragma once
// Metafiles for the benchmarks, made with the writer.

#include <QByteArray>

namespace wmfbench {

// About 2 MB, like the largest page: heading, 40 lines of text, 200 figures (some hatched) and four
// 410 x 410 24-bit bitmaps, which make up most of the bytes.
QByteArray largePage();
// An ordinary page: heading, a paragraph of text, a few figures, no bitmap (about 6 KB).
QByteArray ordinaryPage();

}  // namespace wmfbench
