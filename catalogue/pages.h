#pragma once
// The 117 pages of the atlas as data: number, caption, family, live or static, and the ways in
// which a page departs from the common template.

#include "shell/design.h"

#include <QString>
#include <array>

namespace catalogue {

inline constexpr int kPageCount = 117;

enum class Family { Distorsion, Ambiguedad, Contraste, Movimiento, Postimagen };

struct Page {
    int number;
    Family family;
    bool live;                      // the page adds controls of its own (a module under demos/)
    shell::TwipsRect picture1;      // where `Picture1` lies on the window
    bool pictureInPicture2;         // the drawing is held by `Picture2` inside an empty `Picture1`
    bool navigationFirst;           // tab order starts with the navigation bar
    const char* windowPicture;      // a drawing on the window background, or null
    enum class ExtraButtons { None, InsidePicture1, OnWindow } extraButtons;
};

const Page& page(int number);  // 1 to 117
Family familyOf(int number);
QString familyHeading(Family family);  // as the page drawings carry it
QString screenName(int number);        // "ilu007"
QString caption(int number);           // "     Espejismar      7"

// The pages the index opens, family by family.
int firstPageOf(Family family);

}  // namespace catalogue
