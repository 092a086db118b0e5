#pragma once
// The artwork of the atlas, one function per page (pages/iluNNN.cpp), found through an explicit
// table. A page without an entry gets the placeholder of layout.h.

#include <QByteArray>
#include <QString>
#include <vector>

namespace assets {

class Page;
using PageArtwork = void (*)(Page&);

// The artwork function of a page, or null while the page has none.
PageArtwork artworkFor(int number);

// The complete drawing of a page: its artwork, or the placeholder.
QByteArray pageDrawing(int number);

// Every drawing the program embeds, by resource name without extension: "ilu001" ... "ilu117",
// "portada", "ilu085_ventana", "ilu039_dib1", "ilu039_dib2", "ilu103_anillos", "ilu104_base1" ...
// "ilu104_base4".
struct NamedDrawing {
    QString name;
    QByteArray bytes;
};
std::vector<NamedDrawing> allDrawings();

// Pages with their own artwork, in their own files.
void ilu001(Page&);
void ilu002(Page&);
void ilu003(Page&);
void ilu004(Page&);
void ilu005(Page&);
void ilu006(Page&);
void ilu007(Page&);
void ilu008(Page&);
void ilu009(Page&);
void ilu010(Page&);
void ilu011(Page&);
void ilu012(Page&);
void ilu013(Page&);
void ilu014(Page&);
void ilu015(Page&);
void ilu016(Page&);
void ilu017(Page&);
void ilu018(Page&);
void ilu019(Page&);
void ilu020(Page&);
void ilu021(Page&);
void ilu022(Page&);
void ilu023(Page&);
void ilu024(Page&);
void ilu025(Page&);
void ilu026(Page&);
void ilu027(Page&);
void ilu028(Page&);
void ilu029(Page&);
void ilu030(Page&);
void ilu031(Page&);
void ilu032(Page&);
void ilu033(Page&);
void ilu034(Page&);
void ilu035(Page&);
void ilu036(Page&);
void ilu037(Page&);
void ilu038(Page&);
void ilu039(Page&);
void ilu040(Page&);
void ilu041(Page&);
void ilu042(Page&);
void ilu043(Page&);
void ilu044(Page&);
void ilu045(Page&);
void ilu046(Page&);
void ilu047(Page&);
void ilu048(Page&);
void ilu049(Page&);
void ilu050(Page&);
void ilu051(Page&);
void ilu052(Page&);
void ilu053(Page&);
void ilu054(Page&);
void ilu055(Page&);
void ilu056(Page&);
void ilu057(Page&);
void ilu058(Page&);
void ilu059(Page&);
void ilu060(Page&);
void ilu061(Page&);
void ilu062(Page&);
void ilu063(Page&);
void ilu064(Page&);
void ilu065(Page&);
void ilu066(Page&);
void ilu067(Page&);
void ilu068(Page&);
void ilu069(Page&);
void ilu070(Page&);
void ilu071(Page&);
void ilu072(Page&);
void ilu073(Page&);
void ilu074(Page&);
void ilu075(Page&);
void ilu076(Page&);
void ilu077(Page&);
void ilu078(Page&);
void ilu079(Page&);
void ilu080(Page&);
void ilu081(Page&);
void ilu082(Page&);
void ilu083(Page&);
void ilu084(Page&);
void ilu085(Page&);
void ilu086(Page&);
void ilu087(Page&);
void ilu088(Page&);
void ilu089(Page&);
void ilu090(Page&);
void ilu091(Page&);
void ilu092(Page&);
void ilu093(Page&);
void ilu094(Page&);
void ilu095(Page&);
void ilu096(Page&);
void ilu097(Page&);
void ilu098(Page&);
void ilu099(Page&);
void ilu100(Page&);
void ilu101(Page&);
void ilu102(Page&);
void ilu103(Page&);
void ilu104(Page&);
void ilu105(Page&);
void ilu106(Page&);
void ilu107(Page&);
void ilu108(Page&);
void ilu109(Page&);
void ilu110(Page&);
void ilu111(Page&);
void ilu112(Page&);
void ilu113(Page&);
void ilu114(Page&);
void ilu115(Page&);
void ilu116(Page&);
void ilu117(Page&);

// Drawings that are not pages.
QByteArray cover();                       // "portada": one 337 x 450 24-bit bitmap
QByteArray ilu085Window();                // "ilu085_ventana": the window drawing of page 85
QByteArray ilu039Picture(bool second);    // "ilu039_dib1", "ilu039_dib2"
QByteArray ilu103Rings();                 // "ilu103_anillos": the ring picture of page 103
QByteArray ilu104Picture(int which);      // "ilu104_base1" ... "ilu104_base4"

}  // namespace assets
